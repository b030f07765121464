# Takes away what `cmake --install` put in place from this build tree: the files listed in
# install_manifest.txt, then each folder in install_folders.txt that the install made and
# that is empty now (a folder that holds anything else stays). Run as
# `cmake -P BUILD_DIR/uninstall.cmake`; both lists are removed at the end.
set(manifest "${CMAKE_CURRENT_LIST_DIR}/install_manifest.txt")
set(record "${CMAKE_CURRENT_LIST_DIR}/install_folders.txt")
if(NOT EXISTS "${manifest}")
  message(FATAL_ERROR "${manifest} does not exist: nothing was installed from this build tree")
endif()

file(STRINGS "${manifest}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    message(STATUS "Removed ${file}")
  endif()
endforeach()

set(folders "")
if(EXISTS "${record}")
  file(STRINGS "${record}" folders)
endif()
foreach(folder IN LISTS folders)
  if(IS_DIRECTORY "${folder}" AND NOT IS_SYMLINK "${folder}")
    file(GLOB left LIST_DIRECTORIES true "${folder}/*")
    if(NOT left)
      file(REMOVE_RECURSE "${folder}")
      message(STATUS "Removed ${folder}/")
    endif()
  endif()
endforeach()

file(REMOVE "${manifest}" "${record}")
