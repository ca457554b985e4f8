# Turns any text into a C++ string literal that holds exactly its bytes: every byte is written
# as a hex escape, so quotes, backslashes, newlines and escape-like text in a build setting
# cannot end the literal, change the value or add code.
function(frostcup_c_literal value out_var)
  string(HEX "${value}" hex)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "\\\\x\\1" escaped "${hex}")
  set(${out_var} "\"${escaped}\"" PARENT_SCOPE)
endfunction()
