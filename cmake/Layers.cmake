# The include roots of the layers. A root is a folder of copies of the headers its layer may
# see and nothing else: a real folder, not links into src/, so neither "folder/../other/x.h"
# nor any other path leads out of it. The copies are made by the build from the headers in src/
# (copy_if_different: an edited header reaches every object that uses it, an unchanged one
# rebuilds nothing), and a header removed from src/ is removed from the root at the next
# configure. The .cpp files are still compiled where they are, in src/.
#   fc_include_root(NAME FOLDER...)  sets FC_<NAME>_ROOT and makes the target fc_<NAME>_headers
function(fc_include_root name)
  set(root ${CMAKE_BINARY_DIR}/layer-include/${name})
  set(staged "")
  foreach(folder ${ARGN})
    file(GLOB_RECURSE headers RELATIVE ${CMAKE_SOURCE_DIR}/src CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.h)
    foreach(header ${headers})
      add_custom_command(OUTPUT ${root}/${header}
        COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/src/${header} ${root}/${header}
        DEPENDS ${CMAKE_SOURCE_DIR}/src/${header}
        COMMENT "Staging ${header} for the ${name} layer" VERBATIM)
      list(APPEND staged ${root}/${header})
    endforeach()
  endforeach()
  file(GLOB_RECURSE present ${root}/*)
  foreach(f ${present})
    if(NOT f IN_LIST staged)
      file(REMOVE ${f})
    endif()
  endforeach()
  add_custom_target(fc_${name}_headers DEPENDS ${staged})
  set(FC_${name}_ROOT ${root} PARENT_SCOPE)
endfunction()

# Earlier builds had roots of links at include/NAME/FOLDER; the links go, never their targets.
file(GLOB old_links LIST_DIRECTORIES true ${CMAKE_BINARY_DIR}/include/*/*)
foreach(link ${old_links})
  if(IS_SYMLINK ${link})
    file(REMOVE ${link})
  endif()
endforeach()

# No #include in src/ holds "..": a quoted include is looked for beside its file first, so
# "../engine/x.h" would reach past any root. Checked by the build, before any layer compiles.
file(GLOB_RECURSE FC_ALL_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/*.cpp ${CMAKE_SOURCE_DIR}/src/*.h)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/layer-include/no_dot_dot.stamp
  COMMAND ${CMAKE_COMMAND} -DSCAN=${CMAKE_SOURCE_DIR}/src -DONLY_DOT_DOT=ON -P ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${CMAKE_BINARY_DIR}/layer-include/no_dot_dot.stamp
  DEPENDS ${FC_ALL_SOURCES} ${CMAKE_SOURCE_DIR}/tests/layers/check_layers.cmake
  COMMENT "Checking that no #include in src/ holds \"..\"" VERBATIM)
add_custom_target(fc_no_dot_dot DEPENDS ${CMAKE_BINARY_DIR}/layer-include/no_dot_dot.stamp)
