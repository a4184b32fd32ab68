# The browser build's toolchain set-up, included by the top-level CMakeLists.txt under emcmake.
#
# Emscripten's own ports (SDL2, libpng, zlib, FreeType) would be downloaded at build time, so the
# browser build uses none of them: it draws with WebGL 2 through emscripten's GLES3 headers and
# takes only the header-only libraries (nlohmann-json, GLM, stb) from the system. Those are reached
# through a folder that holds links to their own folders alone: the system's /usr/include as a whole
# would put the desktop's C library headers in front of emscripten's.

set(THIMBLE_WEB_SYSTEM_INCLUDE "/usr/include" CACHE PATH
    "Where the header-only libraries (nlohmann, glm, stb) are installed for the browser build")
set(THIMBLE_WEB_FONT_DIR "/usr/share/fonts/truetype/quicksand" CACHE PATH
    "Folder of the Quicksand font files the browser build packs")

set(THIMBLE_WEB_INCLUDE "${CMAKE_BINARY_DIR}/web-include")
file(MAKE_DIRECTORY "${THIMBLE_WEB_INCLUDE}")
foreach(lib nlohmann glm stb)
  if(NOT IS_DIRECTORY "${THIMBLE_WEB_SYSTEM_INCLUDE}/${lib}")
    message(FATAL_ERROR "the browser build needs ${THIMBLE_WEB_SYSTEM_INCLUDE}/${lib} "
                        "(Debian: nlohmann-json3-dev, libglm-dev, libstb-dev)")
  endif()
  file(CREATE_LINK "${THIMBLE_WEB_SYSTEM_INCLUDE}/${lib}" "${THIMBLE_WEB_INCLUDE}/${lib}" SYMBOLIC)
endforeach()

# The same target names the desktop's find_package gives, so the libraries link alike.
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm SYSTEM INTERFACE "${THIMBLE_WEB_INCLUDE}")
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${THIMBLE_WEB_INCLUDE}")
# stb: as <stb/stb_truetype.h>, or as <stb_truetype.h> from its own folder.
add_library(thimble_stb INTERFACE)
target_include_directories(thimble_stb SYSTEM INTERFACE "${THIMBLE_WEB_INCLUDE}"
                                                        "${THIMBLE_WEB_SYSTEM_INCLUDE}/stb")

# The game throws and catches (content errors at load); the wasm needs exceptions compiled in.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# This libc++ has the coroutine library only as <experimental/coroutine> (engine/core/Coroutine.h);
# the compiler says so at every coroutine.
add_compile_options(-Wno-deprecated-experimental-coroutine)
