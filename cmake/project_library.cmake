# Project code compiles with warnings as errors; third-party headers come in as SYSTEM.
function(tt_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Werror)
endfunction()

# Every .cpp below the given folders of the current source folder, in `out`. A folder that does
# not exist stops the configuration, so a list of folders cannot outlive the tree.
function(tt_sources out)
  set(sources)
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${folder})
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}/${folder} does not exist")
    endif()
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()

# A static library made of every .cpp below the given source folders.
function(tt_library name)
  tt_sources(sources ${ARGN})
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  tt_warnings(${name})
endfunction()
