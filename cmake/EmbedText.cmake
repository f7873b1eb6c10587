# Wraps the text file IN as a C++ raw string literal in OUT.
file(READ "${IN}" content)
file(WRITE "${OUT}" "R\"dfm(${content})dfm\"\n")
