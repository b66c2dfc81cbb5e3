# The browser build (emscripten): the game as purrloft.js/.wasm/.data, then the site a server
# hands out (build/web/site: our page, content-hashed files, their .br and .gz, the service
# worker, the manifest and icons; scripts/web/site.mjs). Included from the top CMakeLists only
# when the toolchain is emscripten.

# The game throws and catches (JSON errors are caught where data is read).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

set(PURR_WEB_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where DejaVuSans.ttf and DejaVuSans-Bold.ttf are")
find_program(PURR_NODE NAMES node nodejs REQUIRED)

# purr_web_page(TARGET): links TARGET for the page, with its data file, and lays out the site.
function(purr_web_page target)
  set(web ${CMAKE_SOURCE_DIR}/web)
  set(stage ${CMAKE_BINARY_DIR}/stage)
  # assets/ as shipped: the sounds as Ogg Vorbis, fetched after the first frame; the rest and the
  # fonts (cut to the letters the game shows) in the data file. Any file added under assets/ (a
  # new WAV too) reconfigures and is staged.
  file(GLOB_RECURSE assets CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/*)
  add_custom_command(OUTPUT ${stage}/stage.stamp
    COMMAND ${PURR_NODE} ${CMAKE_SOURCE_DIR}/scripts/web/stage.mjs ${CMAKE_SOURCE_DIR}/assets ${PURR_WEB_FONT_DIR} ${stage} 4
    DEPENDS ${assets} ${CMAKE_SOURCE_DIR}/scripts/web/stage.mjs ${PURR_WEB_FONT_DIR}/DejaVuSans.ttf ${PURR_WEB_FONT_DIR}/DejaVuSans-Bold.ttf
    COMMENT "Staging the assets for the browser"
    VERBATIM)
  add_custom_target(${target}_stage DEPENDS ${stage}/stage.stamp)
  add_dependencies(${target} ${target}_stage)

  # SDL2's browser audio calls these glue functions; a self-built SDL2 has to ask for them. A
  # response file keeps the `$` away from CMake, ninja and the shell.
  set(rsp ${CMAKE_BINARY_DIR}/web-link-functions.rsp)
  file(WRITE ${rsp} "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=$autoResumeAudioContext,$dynCall\n")
  set_target_properties(${target} PROPERTIES SUFFIX ".js")
  target_link_options(${target} PRIVATE
    "@${rsp}"
    # SHELL: keeps each option with its value; CMake drops repeated options otherwise.
    "SHELL:--pre-js ${web}/page.js"
    -lidbfs.js
    -sENVIRONMENT=web
    # The memory the game needs from its first frame, grown in steps of a quarter when a scene
    # needs more (see docs/web.md for the figures it was chosen from).
    -sINITIAL_MEMORY=33554432
    -sALLOW_MEMORY_GROWTH=1
    -sMEMORY_GROWTH_GEOMETRIC_STEP=0.25
    -sEXPORTED_RUNTIME_METHODS=callMain,FS
    "SHELL:--preload-file ${stage}/pack/assets@/assets"
    "SHELL:--preload-file ${stage}/pack/fonts@/fonts")
  # The data file is made at link time, so a changed asset or page file relinks.
  set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${stage}/stage.stamp ${web}/page.js)

  file(GLOB page_files CONFIGURE_DEPENDS ${web}/* ${web}/art/*)
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/site/index.html
    COMMAND ${PURR_NODE} ${CMAKE_SOURCE_DIR}/scripts/web/site.mjs ${CMAKE_BINARY_DIR} ${web}
    DEPENDS ${target} ${page_files} ${CMAKE_SOURCE_DIR}/scripts/web/site.mjs
    COMMENT "Laying out the site: hashed names, compressed copies, service worker, icons"
    VERBATIM)
  add_custom_target(${target}_site ALL DEPENDS ${CMAKE_BINARY_DIR}/site/index.html)
endfunction()
