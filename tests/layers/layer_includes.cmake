# Reads every include of the engine, the game and the platform layer and fails
# when one goes against the layers, also by a relative path ("../") that the
# include roots cannot stop:
#   engine/        includes engine/ only
#   game/support/  engine/ and game/support/
#   platform/      engine/, game/support/ and platform/ (the program's own files
#                  in platform/desktop/ may include anything)
#   game/          engine/, game/ and platform/ outside platform/desktop/
# Run: cmake -DSOURCE_DIR=<project root> -P layer_includes.cmake
cmake_minimum_required(VERSION 3.20)
# The program's own files, as platform/CMakeLists.txt builds them into the program.
set(program_files "platform/desktop/main.cpp" "platform/desktop/AppController.cpp"
  "platform/desktop/AppController.h" "platform/desktop/ShellEvents.cpp")

function(allowed_prefixes file out)
  if(file MATCHES "^engine/")
    set(${out} "engine/" PARENT_SCOPE)
  elseif(file MATCHES "^game/support/")
    set(${out} "engine/;game/support/" PARENT_SCOPE)
  elseif(file MATCHES "^platform/")
    set(${out} "engine/;game/support/;platform/" PARENT_SCOPE)
  else()
    set(${out} "engine/;game/;platform/" PARENT_SCOPE)
  endif()
endfunction()

function(include_allowed file included out)
  set(${out} FALSE PARENT_SCOPE)
  if(included MATCHES "\\.\\./")
    return()
  endif()
  if(file MATCHES "^game/" AND included MATCHES "^platform/desktop/")
    return()
  endif()
  allowed_prefixes(${file} prefixes)
  foreach(prefix ${prefixes})
    string(FIND "${included}" "${prefix}" at)
    if(at EQUAL 0)
      set(${out} TRUE PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp
  ${SOURCE_DIR}/game/*.h ${SOURCE_DIR}/game/*.cpp
  ${SOURCE_DIR}/platform/*.h ${SOURCE_DIR}/platform/*.cpp)
set(faults "")
foreach(file ${sources})
  if(file IN_LIST program_files)
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"]*)\".*$" "\\1" included "${line}")
    include_allowed(${file} ${included} ok)
    if(NOT ok)
      string(APPEND faults "  ${file}: \"${included}\"\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "includes against the layers:\n${faults}")
endif()
