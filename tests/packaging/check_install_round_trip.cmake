# Installs the build tree BUILD_DIR into prefixes under WORK_DIR, twice each, as
# `cmake --install` does, and once more staged into a DESTDIR as cpack does, then runs its
# uninstall script: the installed files (LIBEXEC_DIR the tone helper's folder's parent) must
# have been there, and afterwards exactly what
# the prefix held before may remain, folders included, while the staged files stay. Each case
# lays out the prefix's earlier contents, split by commas (a trailing / marks a folder). The
# build tree's own records of an install are put back at the end.
cmake_minimum_required(VERSION 3.25)

set(cases
  "new prefix|"
  "prefix with a program of its own and an empty share|prefix/bin/other,prefix/share/"
  "another package's documentation|prefix/share/doc/other/README")
set(installed bin/calendario ${LIBEXEC_DIR}/calendario/calendario-tono
    share/man/man1/calendario.1.gz share/man/it/man1/calendario.1.gz
    share/bash-completion/completions/calendario share/doc/calendario/copyright
    share/doc/calendario/changelog.gz share/lintian/overrides/calendario)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE result OUTPUT_VARIABLE output
                  ERROR_VARIABLE output)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${ARGN} failed (${result}):\n${output}")
  endif()
endfunction()

# The paths under DIR, relative to it, folders with a trailing /, sorted.
function(contents dir out)
  file(GLOB_RECURSE entries LIST_DIRECTORIES true RELATIVE "${dir}" "${dir}/*")
  set(listed "")
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY "${dir}/${entry}")
      string(APPEND entry "/")
    endif()
    list(APPEND listed "${entry}")
  endforeach()
  list(SORT listed)
  set(${out} "${listed}" PARENT_SCOPE)
endfunction()

set(lists install_manifest.txt install_files.txt install_folders.txt)
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/saved")
foreach(list IN LISTS lists)
  if(EXISTS "${BUILD_DIR}/${list}")
    file(RENAME "${BUILD_DIR}/${list}" "${WORK_DIR}/saved/${list}")
  endif()
endforeach()

set(number 0)
foreach(case IN LISTS cases)
  string(REGEX REPLACE "[|,]" ";" case "${case}")
  list(POP_FRONT case label)
  math(EXPR number "${number} + 1")
  set(dir "${WORK_DIR}/${number}")
  file(MAKE_DIRECTORY "${dir}")
  foreach(entry IN LISTS case)
    if(entry MATCHES "/$")
      file(MAKE_DIRECTORY "${dir}/${entry}")
    else()
      file(WRITE "${dir}/${entry}" "kept\n")
    endif()
  endforeach()
  contents("${dir}" before)

  foreach(time first second)
    run(${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=${dir}/prefix -P ${BUILD_DIR}/cmake_install.cmake)
  endforeach()
  set(stage "${WORK_DIR}/stage-${number}")
  run(${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=/usr
      -P ${BUILD_DIR}/cmake_install.cmake)
  foreach(file IN LISTS installed)
    if(NOT EXISTS "${dir}/prefix/${file}")
      message(SEND_ERROR "${label}: the install did not put ${file} in place")
    endif()
  endforeach()

  # What the uninstall will take away lies in the prefix only, never outside it (such as the
  # staged files' paths on this system).
  file(STRINGS "${BUILD_DIR}/install_files.txt" recorded)
  foreach(file IN LISTS recorded)
    if(NOT file MATCHES "^${dir}/prefix/")
      message(SEND_ERROR "${label}: the install record names ${file}, outside the prefix")
    endif()
  endforeach()

  run(${CMAKE_COMMAND} -P ${BUILD_DIR}/uninstall.cmake)
  foreach(file IN LISTS installed)
    if(NOT EXISTS "${stage}/usr/${file}")
      message(SEND_ERROR "${label}: the uninstall took ${file} out of the staged install")
    endif()
  endforeach()
  contents("${dir}" after)
  if(NOT after STREQUAL before)
    list(JOIN before "\n  " before)
    list(JOIN after "\n  " after)
    message(SEND_ERROR "${label}: before the install\n  ${before}\nafter the uninstall\n  ${after}")
  endif()
endforeach()

foreach(list IN LISTS lists)
  if(EXISTS "${BUILD_DIR}/${list}" AND NOT list STREQUAL "install_manifest.txt")
    message(SEND_ERROR "the uninstall left ${list} behind")
  endif()
  file(REMOVE "${BUILD_DIR}/${list}")
  if(EXISTS "${WORK_DIR}/saved/${list}")
    file(RENAME "${WORK_DIR}/saved/${list}" "${BUILD_DIR}/${list}")
  endif()
endforeach()
