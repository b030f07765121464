# Run by the install before its first file: notes the folders of the layout
# (calendario_install_folders, relative to the prefix) that do not exist yet, up to the prefix
# itself. calendario_write_install_record(), run after the last file, adds them to the file
# calendario_install_record (install_folders.txt beside the manifest), where uninstall.cmake
# finds them.
set(calendario_new_folders "")
foreach(folder IN LISTS calendario_install_folders)
  set(path "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${folder}")
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/+$" "\\1" path "${path}")
  while(NOT EXISTS "${path}")
    list(APPEND calendario_new_folders "${path}")
    cmake_path(GET path PARENT_PATH path)
  endwhile()
endforeach()

# Keeps what an earlier install into the same build tree noted, so that installing twice
# still leaves the record of the folders the first install made; deepest folders first.
function(calendario_write_install_record)
  set(record "${calendario_install_record}")
  set(folders ${calendario_new_folders})
  if(EXISTS "${record}")
    file(STRINGS "${record}" earlier)
    list(APPEND folders ${earlier})
  endif()
  list(REMOVE_DUPLICATES folders)
  list(SORT folders ORDER DESCENDING)
  list(JOIN folders "\n" text)
  file(WRITE "${record}" "${text}")
endfunction()
