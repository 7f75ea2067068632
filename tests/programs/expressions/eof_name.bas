' EOF in capitals is an ordinary name where it stands as a word.
EOF = 3
x = 2 + EOF
EOF = EOF + 1
y# = 0.5 + EOF
PRINT STR$(x) + STR$(eof) + STR$(y#) + " " + "EOF"
