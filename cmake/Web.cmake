# The web page: the game and its SDL device built with emscripten for WebAssembly, against the
# SDL libraries tools/web/libs.sh builds from Debian's sources. tools/web.sh drives it.
set(FROSTCUP_WEB_LIBS "" CACHE PATH "Where tools/web/libs.sh installed SDL2 and its libraries for the page")
set(FROSTCUP_WEB_JSON "/usr/include/nlohmann" CACHE PATH "The headers of the JSON library (header-only)")
list(APPEND CMAKE_PREFIX_PATH ${FROSTCUP_WEB_LIBS})
list(APPEND CMAKE_FIND_ROOT_PATH ${FROSTCUP_WEB_LIBS})

# The JSON library is headers only; the machine's copy serves, seen through a folder of its own
# so that none of the machine's other headers come with it.
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/web-json)
file(CREATE_LINK ${FROSTCUP_WEB_JSON} ${CMAKE_BINARY_DIR}/web-json/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE ${CMAKE_BINARY_DIR}/web-json)

# NOTE: the static SDL2_image asks for libpng even when stb reads its PNGs; it is never linked.
add_library(PNG::PNG INTERFACE IMPORTED)
set(PNG_FOUND TRUE)
# NOTE: emscripten's own SDL2 config would come first and ask for its ports, which download.
foreach(lib SDL2 SDL2_image SDL2_mixer SDL2_ttf)
  set(${lib}_DIR ${FROSTCUP_WEB_LIBS}/lib/cmake/${lib} CACHE PATH "" FORCE)
endforeach()
set(freetype_DIR ${FROSTCUP_WEB_LIBS}/lib/cmake/freetype CACHE PATH "" FORCE)
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_image CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(SDL2_ttf CONFIG REQUIRED)
find_package(freetype CONFIG REQUIRED)
set(FC_SDL_LIBRARIES SDL2_image::SDL2_image-static SDL2_mixer::SDL2_mixer-static SDL2_ttf::SDL2_ttf-static
    SDL2::SDL2-static freetype)

# Emscripten's libc++ keeps coroutines under std::experimental and has no from_chars for
# floating point: web/compat brings both, for this build only.
set(WEB_COMPAT ${CMAKE_SOURCE_DIR}/src/device/sdl/web/compat)
add_compile_options(-fexceptions -Wno-deprecated-experimental-coroutine
                    "SHELL:-isystem ${WEB_COMPAT}" "SHELL:-include ${WEB_COMPAT}/web_compat.h")
add_link_options(-fexceptions)

# The page makes its pictures ahead on worker threads, as the window does, so no frame waits for
# an SVG, and decodes its sounds on one more (src/app/host_page.cpp). Everything is built for
# shared memory (tools/web/libs.sh builds the libraries so), and the workers are started with the
# page, before the first scene asks for its pictures: one made later would start only once the
# page's thread is free again.
set(FROSTCUP_WEB_RASTER_THREADS 2)
math(EXPR web_threads "${FROSTCUP_WEB_RASTER_THREADS} + 1")
add_compile_options(-pthread)
add_compile_definitions(FROSTCUP_WEB_RASTER_THREADS=${FROSTCUP_WEB_RASTER_THREADS})
# A shared memory is reserved at its largest from the start, which a phone may refuse at 2 GB;
# a whole drink keeps within the first 64 MB.
add_link_options(-pthread -sPTHREAD_POOL_SIZE=${web_threads} -sMAXIMUM_MEMORY=512MB -Wno-pthreads-mem-growth)

# The page's files: the game's wasm, its threads' script (frostcup.worker.js), its data (the
# assets with their generated list), and the page, offline worker, manifest and icons from
# src/device/sdl/web/page.
function(frostcup_page target)
  set(page ${CMAKE_SOURCE_DIR}/src/device/sdl/web/page)
  set(index ${CMAKE_BINARY_DIR}/generated/assets.list)
  file(GLOB_RECURSE asset_files RELATIVE ${CMAKE_SOURCE_DIR}/assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  list(FILTER asset_files EXCLUDE REGEX "(^|/)README\\.md$")
  list(SORT asset_files)
  string(REPLACE ";" "\n" listed "${asset_files}")
  file(WRITE ${index}.new "${listed}\n")
  file(COPY_FILE ${index}.new ${index} ONLY_IF_DIFFERENT)
  set(pack ${CMAKE_BINARY_DIR}/page-assets)
  set(packed "")
  # The music goes at half its rate (22.05 kHz): the one long clip, it alone would take the
  # download past 4 MB.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  foreach(f ${asset_files})
    get_filename_component(dir ${f} DIRECTORY)
    if(f MATCHES "^sound/music_.*\\.wav$")
      file(MAKE_DIRECTORY ${pack}/${dir})
      execute_process(COMMAND ${Python3_EXECUTABLE} ${CMAKE_SOURCE_DIR}/tools/web/half_rate.py
                        ${CMAKE_SOURCE_DIR}/assets/${f} ${pack}/${f}.new COMMAND_ERROR_IS_FATAL ANY)
      file(COPY_FILE ${pack}/${f}.new ${pack}/${f} ONLY_IF_DIFFERENT)
      file(REMOVE ${pack}/${f}.new)
    else()
      file(COPY ${CMAKE_SOURCE_DIR}/assets/${f} DESTINATION ${pack}/${dir})  # unchanged files keep their time
    endif()
    list(APPEND packed ${pack}/${f})
  endforeach()
  file(COPY ${index} DESTINATION ${pack})
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  # SDL's sound starts with the first touch only with the resume call linked in; the names
  # begin with "$", which no shell would pass on, so they go in a file.
  set(funcs ${CMAKE_BINARY_DIR}/web-library-funcs.json)
  file(WRITE ${funcs} "[\"$autoResumeAudioContext\", \"$dynCall\"]\n")
  target_link_options(${target} PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=64MB -sTOTAL_STACK=1MB -sENVIRONMENT=web,worker
    -sINVOKE_RUN=0 -sEXIT_RUNTIME=0 -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_RUNTIME_METHODS=callMain,FS,UTF8ToString,ccall
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${funcs}
    "SHELL:--preload-file ${pack}@/assets"
)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${index} ${packed})
  file(GLOB page_files CONFIGURE_DEPENDS ${page}/*.html ${page}/*.webmanifest ${page}/sw.js ${page}/page.js)
  foreach(f ${page_files})
    get_filename_component(name ${f} NAME)
    configure_file(${f} ${CMAKE_BINARY_DIR}/${name} COPYONLY)
  endforeach()
endfunction()
