; Print of strings and numbers
@printlit "Hello, world"
@begin
@lit "It's "
@strint 5
@lit " and"
@strint -17
@lit " ="
@strint 0
@end
@print
