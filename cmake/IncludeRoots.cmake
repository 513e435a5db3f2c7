# Every layer includes headers by their path from the project root
# ("engine/base/Ref.h", "game/state/GameData.h", "platform/ads/AdBox.h"), but
# sees only the folders it may use: each target's include root is a folder in
# the build tree holding links to exactly those folders. An include that goes
# against the layers (the engine reaching into the game, the game into the
# desktop platform) then finds no file and fails the build.

# zg_include_root(NAME FOLDER...) sets ZG_INCLUDE_ROOT_<NAME> to a root that
# shows each FOLDER (a path under the project root) at that same path.
function(zg_include_root name)
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  foreach(folder ${ARGN})
    set(link ${root}/${folder})
    if(NOT IS_SYMLINK ${link})
      get_filename_component(parent ${link} DIRECTORY)
      file(MAKE_DIRECTORY ${parent})
      file(CREATE_LINK ${CMAKE_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
    endif()
  endforeach()
  set(ZG_INCLUDE_ROOT_${name} ${root} PARENT_SCOPE)
endfunction()
