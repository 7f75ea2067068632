' Parenthesised floating operands, nested inside each other and side by
' side: each keeps the value computed before it.
a! = 2
b# = 3
c@ = 4
PRINT STR$(a! * (b# + c@))
PRINT STR$(a! * 3 - (b# + c@))
PRINT STR$(100.0 / (a! * (b# - (c@ / (a! + a!)))))
PRINT STR$(c@ - (a! - (b# - (c@ - (a! + 1.5)))))
PRINT STR$(a! * (b# + 1) - (c@ / (a! * 4)) * (a! + b#))
PRINT STR$((a! + b#) * (c@ - a!) / (b# - a! * 0.5))
PRINT STR$(1.5 + (a! + (b# + (c@ + (a! + (b# + (c@ + (a! + (b# + c@)))))))))
x# = 1.0 - (0.5 - (0.25 - (0.125 - (0.0625 - 0.03125))))
PRINT STR$(x#)
i& = 10
PRINT STR$(i& + a! * (i& - b#)) + STR$(i& - (a! + b#) * 2)
