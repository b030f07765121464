# Run by the install before its first file: notes the folders of the layout
# (calendario_install_folders, relative to the prefix) that do not exist yet, up to the prefix
# itself. calendario_write_install_record(), run after the last file, adds them and the files
# installed to install_folders.txt and install_files.txt in calendario_install_record_dir,
# where uninstall.cmake finds them. An install into DESTDIR (a package's staging, cpack's or
# dpkg-buildpackage's) puts nothing on this system and is not recorded.
set(calendario_new_folders "")
foreach(folder IN LISTS calendario_install_folders)
  set(path "${CMAKE_INSTALL_PREFIX}/${folder}")
  cmake_path(NORMAL_PATH path)
  string(REGEX REPLACE "(.)/+$" "\\1" path "${path}")
  while(NOT EXISTS "${path}")
    list(APPEND calendario_new_folders "${path}")
    cmake_path(GET path PARENT_PATH path)
  endwhile()
endforeach()

# Adds to what earlier installs from the same build tree noted, so that installing twice, or
# into two prefixes, still leaves a record of all they put in place; folders deepest first.
function(calendario_write_install_record)
  if(NOT "$ENV{DESTDIR}" STREQUAL "")
    return()
  endif()
  foreach(kind files folders)
    set(record "${calendario_install_record_dir}/install_${kind}.txt")
    if(kind STREQUAL "files")
      set(entries ${CMAKE_INSTALL_MANIFEST_FILES})
    else()
      set(entries ${calendario_new_folders})
    endif()
    if(EXISTS "${record}")
      file(STRINGS "${record}" earlier)
      list(APPEND entries ${earlier})
    endif()
    list(REMOVE_DUPLICATES entries)
    list(SORT entries ORDER DESCENDING)
    list(JOIN entries "\n" text)
    file(WRITE "${record}" "${text}")
  endforeach()
endfunction()
