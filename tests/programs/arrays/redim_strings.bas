' REDIM of fixed-length string arrays keeps the strings they held.
DIM names(3) AS STRING * 10
names(2) = "abc"
names(0) = "zero"
REDIM names(50)
names(40) = "forty"
PRINT "[" + RTRIM$(names(0)) + "][" + RTRIM$(names(2)) + "][" + RTRIM$(names(40)) + "]"
DIM grid(2, 3) AS STRING * 4
grid(1, 2) = "ab"
REDIM grid(2, 9)
grid(1, 8) = "cd"
PRINT "[" + RTRIM$(grid(1, 2)) + "][" + RTRIM$(grid(1, 8)) + "]"
