# purr_include_folder(TARGET NAME DIR [PUBLIC|INTERFACE]): the include path of library NAME is a
# folder of its own under the build tree holding one link, DIR -> src/DIR, so "DIR/x.h" is found
# by NAME and by what links it, and by nothing else: a sibling's headers are simply not there.
function(purr_include_folder target name dir scope)
  set(inc ${CMAKE_BINARY_DIR}/inc/${name})
  set(link ${inc}/${dir})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  if(EXISTS ${CMAKE_SOURCE_DIR}/src/${dir} AND NOT IS_SYMLINK ${link})
    file(CREATE_LINK ${CMAKE_SOURCE_DIR}/src/${dir} ${link} SYMBOLIC)
  endif()
  target_include_directories(${target} ${scope} ${inc})
endfunction()

# purr_library(NAME DIR [DEPS ...]): a static library of every .cpp under src/DIR.
# Files are globbed so adding a source needs no CMake edit.
function(purr_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${dir}/*.cpp)
  if(srcs)
    add_library(${name} STATIC ${srcs})
    purr_include_folder(${name} ${name} ${dir} PUBLIC)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    purr_include_folder(${name} ${name} ${dir} INTERFACE)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()

# purr_tests(NAME DIR [DEPS ...]): one GoogleTest executable of every .cpp under tests/DIR. It sees
# the headers of what it links and the test fixtures under tests/, as the library itself would.
function(purr_tests name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "PURR_ASSET_DIR=${CMAKE_SOURCE_DIR}/assets")
endfunction()
