# Build settings reach the program byte for byte, whatever they hold: each value below goes
# through the same literal maker as the game's build settings, is compiled into a program, and
# the program must print exactly that value back.
#   cmake -DCXX=<compiler> -DWORK=<folder> -P build_settings_check.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../cmake/CLiteral.cmake)

string(ASCII 9 tab)
set(values
  "https://example.org/a\"b"
  "two\nlines"
  "trailing\\"
  "\\t and \\x41 stay as written"
  "\"; int injected = (__builtin_trap(), 0); const char* rest = \""
  "tab${tab}inside"
  "")
file(MAKE_DIRECTORY ${WORK})
set(index 0)
foreach(value IN LISTS values)
  math(EXPR index "${index} + 1")
  frostcup_c_literal("${value}" literal)
  file(WRITE ${WORK}/setting_${index}.cpp
    "#include <cstdio>\n#include <cstring>\nstatic const char* v = ${literal};\nint main() { std::fwrite(v, 1, std::strlen(v), stdout); }\n")
  execute_process(COMMAND ${CXX} -std=c++20 -o ${WORK}/setting_${index} ${WORK}/setting_${index}.cpp RESULT_VARIABLE built ERROR_VARIABLE why)
  if(NOT built EQUAL 0)
    message(FATAL_ERROR "value ${index} does not compile: ${why}")
  endif()
  execute_process(COMMAND ${WORK}/setting_${index} OUTPUT_VARIABLE printed RESULT_VARIABLE ran)
  if(NOT ran EQUAL 0 OR NOT printed STREQUAL value)
    message(FATAL_ERROR "value ${index} came out as [${printed}] instead of [${value}]")
  endif()
endforeach()
message(STATUS "${index} build settings came through byte for byte")
