# Takes away what `cmake --install` put in place from this build tree: the files listed in
# install_files.txt, then each folder in install_folders.txt that an install made and that
# is empty now (a folder that holds anything else stays). Run as
# `cmake -P BUILD_DIR/uninstall.cmake`; both lists are removed at the end.
set(files_record "${CMAKE_CURRENT_LIST_DIR}/install_files.txt")
set(folders_record "${CMAKE_CURRENT_LIST_DIR}/install_folders.txt")
if(NOT EXISTS "${files_record}")
  message(FATAL_ERROR "${files_record} does not exist: nothing was installed from this build "
                      "tree (installs into DESTDIR are not recorded)")
endif()

file(STRINGS "${files_record}" files)
foreach(file IN LISTS files)
  if(EXISTS "${file}" OR IS_SYMLINK "${file}")
    file(REMOVE "${file}")
    message(STATUS "Removed ${file}")
  endif()
endforeach()

set(folders "")
if(EXISTS "${folders_record}")
  file(STRINGS "${folders_record}" folders)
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

file(REMOVE "${files_record}" "${folders_record}")
