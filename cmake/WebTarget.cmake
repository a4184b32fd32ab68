# The browser's game: build-web/web/thimble.js + thimble.wasm + thimble.data (the content, the
# shaders and the font, packed into one file), next to the page from web/.

set(THIMBLE_WEB_OUT "${CMAKE_BINARY_DIR}/web")
add_executable(thimble_web ${PROJECT_SOURCE_DIR}/app/WebMain.cpp ${PROJECT_SOURCE_DIR}/app/Setup.cpp
                           ${PROJECT_SOURCE_DIR}/app/Options.cpp)
target_link_libraries(thimble_web PRIVATE thimble_content thimble_backend_web thimble_warnings)
set_target_properties(thimble_web PROPERTIES
  OUTPUT_NAME thimble
  SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${THIMBLE_WEB_OUT}")

set(web_font_files "${THIMBLE_WEB_FONT_DIR}/Quicksand-Medium.ttf" "${THIMBLE_WEB_FONT_DIR}/Quicksand-Bold.ttf")
foreach(f ${web_font_files})
  if(NOT EXISTS "${f}")
    message(FATAL_ERROR "the browser build packs ${f} (Debian: fonts-quicksand)")
  endif()
endforeach()

# Packed as the game finds them: /content/resources, /content/shaders, /content/fonts/.
# (Each as one SHELL: option: CMake would fold the repeated "--preload-file" words into one.)
set(web_pack
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/resources@/content/resources"
  "SHELL:--preload-file ${PROJECT_SOURCE_DIR}/content/shaders@/content/shaders")
foreach(f ${web_font_files})
  get_filename_component(name "${f}" NAME)
  list(APPEND web_pack "SHELL:--preload-file ${f}@/content/fonts/${name}")
endforeach()

target_link_options(thimble_web PRIVATE
  "SHELL:-sMIN_WEBGL_VERSION=2" "SHELL:-sMAX_WEBGL_VERSION=2"
  "SHELL:-sALLOW_MEMORY_GROWTH=1" "SHELL:-sINITIAL_MEMORY=64MB"
  "SHELL:-sENVIRONMENT=web"
  # main returns once the frame loop is set up; the runtime stays for the page's life.
  "SHELL:-sEXIT_RUNTIME=0"
  ${web_pack})
# The packed files are read at link time: a changed file re-links.
file(GLOB_RECURSE web_packed_files CONFIGURE_DEPENDS
  "${PROJECT_SOURCE_DIR}/content/resources/*" "${PROJECT_SOURCE_DIR}/content/shaders/*")
set_property(TARGET thimble_web APPEND PROPERTY LINK_DEPENDS ${web_packed_files} ${web_font_files})

# The page (web/) goes next to the game's files; copied at every build, so an edit shows at once.
add_custom_target(thimble_web_page
  COMMAND ${CMAKE_COMMAND} -DSOURCE=${PROJECT_SOURCE_DIR}/web -DDEST=${THIMBLE_WEB_OUT}
          -P ${PROJECT_SOURCE_DIR}/cmake/CopyPage.cmake
  COMMENT "Copying the page into ${THIMBLE_WEB_OUT}")
add_dependencies(thimble_web thimble_web_page)
