' EOF is an ordinary name in the statements that read tokens too.
DIM EOF AS INTEGER
FOR EOF = 1 TO 3
NEXT EOF
INC EOF
DEC EOF: INC EOF
PRINT STR$(EOF)
