# The browser build (emcmake, Debian's emscripten): the libraries come from the prefix that
# tools/web builds from Debian's sources, linked by their archives' paths (-lSDL2 would pick
# emscripten's own SDL port, which this emscripten cannot fetch or build). tools/web
# configures with TT_WEB_PREFIX and copies the page (platform/web/page) beside the output.

set(TT_WEB_PREFIX "${CMAKE_SOURCE_DIR}/build/web-deps/prefix" CACHE PATH
  "Where tools/web installed the libraries built for WebAssembly")
set(TT_ANDIKA_FONT "/usr/share/fonts/truetype/andika/Andika-Regular.ttf" CACHE FILEPATH
  "The reading font packed into the game's data")

function(tt_web_library name archive)
  if(NOT EXISTS "${TT_WEB_PREFIX}/lib/${archive}")
    message(FATAL_ERROR "${TT_WEB_PREFIX}/lib/${archive} is missing: run tools/web first")
  endif()
  add_library(${name} STATIC IMPORTED GLOBAL)
  set_target_properties(${name} PROPERTIES IMPORTED_LOCATION "${TT_WEB_PREFIX}/lib/${archive}")
  target_include_directories(${name} INTERFACE "${TT_WEB_PREFIX}/include/SDL2"
    "${TT_WEB_PREFIX}/include")
endfunction()

tt_web_library(SDL2::SDL2 libSDL2.a)
tt_web_library(tt_web_freetype libfreetype.a)
tt_web_library(SDL2_image::SDL2_image libSDL2_image.a)
tt_web_library(SDL2_mixer::SDL2_mixer libSDL2_mixer.a)
tt_web_library(SDL2_ttf::SDL2_ttf libSDL2_ttf.a)
tt_web_library(box2d::box2d libbox2d.a)
# Each library before what it needs, so one pass of the linker finds everything.
target_link_libraries(SDL2_image::SDL2_image INTERFACE SDL2::SDL2)
target_link_libraries(SDL2_mixer::SDL2_mixer INTERFACE SDL2::SDL2)
target_link_libraries(SDL2_ttf::SDL2_ttf INTERFACE tt_web_freetype SDL2::SDL2)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED GLOBAL)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE "${TT_WEB_PREFIX}/include")
add_library(Threads::Threads INTERFACE IMPORTED GLOBAL)  # no threads in the browser

# <coroutine> over this libc++'s <experimental/coroutine>; tail calls for the symmetric
# transfer of nested sequences; exceptions as wasm's own (scene files report parse errors).
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/platform/web/include")
add_compile_options(-mtail-call -fwasm-exceptions -Wno-deprecated-experimental-coroutine)
add_link_options(-mtail-call -fwasm-exceptions)

# The sounds, Ogg Vorbis-compressed for the download (about a tenth of the WAV), each under its
# own name: SDL_mixer reads the format from the bytes, so scenes name the same files in every
# build. Made by sox (tools/web installs it) from the sound tool's WAV files.
find_program(TT_SOX sox REQUIRED)
set(TT_WEB_SOUNDS "${CMAKE_BINARY_DIR}/web-sounds")
file(GLOB TT_SOUND_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/audio/*.wav")
set(TT_WEB_SOUND_OUTPUTS)
foreach(wav ${TT_SOUND_FILES})
  get_filename_component(name "${wav}" NAME)
  add_custom_command(OUTPUT "${TT_WEB_SOUNDS}/${name}"
    COMMAND ${CMAKE_COMMAND} -E make_directory "${TT_WEB_SOUNDS}"
    COMMAND ${TT_SOX} "${wav}" -t vorbis -C 2 "${TT_WEB_SOUNDS}/${name}"
    DEPENDS "${wav}" VERBATIM)
  list(APPEND TT_WEB_SOUND_OUTPUTS "${TT_WEB_SOUNDS}/${name}")
endforeach()
add_custom_target(tt_web_sounds DEPENDS ${TT_WEB_SOUND_OUTPUTS})

set(TT_WEB_LINK_OPTIONS
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=134217728
  -sFORCE_FILESYSTEM=1
  -lidbfs.js
  "-sEXPORTED_FUNCTIONS=[_main,_tt_web_back,_tt_web_page_closing]"
  "-sEXPORTED_RUNTIME_METHODS=[FS,IDBFS,addRunDependency,removeRunDependency]"
  # SDL's audio resumes the browser's audio context on the first touch, through these (read
  # from a file: a dollar sign does not survive the generators' quoting).
  "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_SOURCE_DIR}/platform/web/library_functions.json"
  # The data: one file the page fetches (SHELL: keeps the repeated option from being merged).
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/project.json@/project.json"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/scenes@/scenes"
  "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
  "SHELL:--preload-file ${TT_WEB_SOUNDS}@/assets/audio"
  "SHELL:--preload-file ${TT_ANDIKA_FONT}@/assets/fonts/Andika-Regular.ttf"
  "--exclude-file=*.md"
  "--exclude-file=${CMAKE_SOURCE_DIR}/assets/audio/*")
