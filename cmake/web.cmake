# The browser build (emscripten): the game as purrloft.html/.js/.wasm/.data, with our own page.
# Included from the top CMakeLists only when the toolchain is emscripten.

# The game throws and catches (JSON errors are caught where data is read).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(PURR_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are")

# purr_web_page(TARGET): links TARGET as the page, its data file and the files beside it.
function(purr_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/web)
  # SDL2's browser audio calls these glue functions; a self-built SDL2 has to ask for them. A
  # response file keeps the `$` away from CMake, ninja and the shell.
  set(rsp ${CMAKE_BINARY_DIR}/web-link-functions.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  set_target_properties(${target} PROPERTIES SUFFIX ".html")
  target_link_options(${target} PRIVATE
    "@${rsp}"
    # SHELL: keeps each option with its value; CMake drops repeated options otherwise.
    "SHELL:--shell-file ${web}/shell.html"
    "SHELL:--pre-js ${web}/page.js"
    -lidbfs.js
    -sENVIRONMENT=web
    -sALLOW_MEMORY_GROWTH=1
    -sEXPORTED_RUNTIME_METHODS=callMain,FS
    # Debian's emcc 3.1.6 fails in its HTML minifier at -O2 and above.
    -sMINIFY_HTML=0
    "SHELL:--preload-file ${CMAKE_SOURCE_DIR}/assets@/assets"
    "SHELL:--preload-file ${PURR_WEB_FONT_DIR}/DejaVuSans.ttf@/fonts/DejaVuSans.ttf"
    "SHELL:--preload-file ${PURR_WEB_FONT_DIR}/DejaVuSans-Bold.ttf@/fonts/DejaVuSans-Bold.ttf")
  # The data file is made at link time, so a changed asset or page file relinks.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${assets} ${web}/shell.html ${web}/page.js)
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${web}/icon.svg $<TARGET_FILE_DIR:${target}>/icon.svg)
endfunction()
