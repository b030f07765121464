# Installs the build tree BUILD_DIR into a DESTDIR under WORK_DIR with the /usr prefix, stripped,
# as cpack stages a package, and checks what the package would carry: the program in BIN_DIR,
# its tone helper in LIBEXEC_DIR/calendario, both executables; with STATIC, the program's
# dynamic section names no library to load (and the package's lintian overrides say why), else
# it names the terminfo library; the helper names the sound library either way. READELF
# reads the dynamic sections.
cmake_minimum_required(VERSION 3.25)

set(stage "${WORK_DIR}/stage")
file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env DESTDIR=${stage} ${CMAKE_COMMAND} -DCMAKE_INSTALL_PREFIX=/usr
          -DCMAKE_INSTALL_DO_STRIP=1 -P ${BUILD_DIR}/cmake_install.cmake
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the staged install failed (${result}):\n${output}")
endif()

# The libraries a file's dynamic section names (NEEDED), as a list.
function(needed file out)
  execute_process(COMMAND ${READELF} --dynamic --wide "${file}" RESULT_VARIABLE result
                  OUTPUT_VARIABLE dynamic ERROR_VARIABLE dynamic)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "${READELF} cannot read ${file}:\n${dynamic}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^[]*\\[[^]]*\\]" entries "${dynamic}")
  set(names "")
  foreach(entry IN LISTS entries)
    string(REGEX REPLACE ".*\\[([^]]*)\\]" "\\1" name "${entry}")
    list(APPEND names "${name}")
  endforeach()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

set(program "${stage}/usr/${BIN_DIR}/calendario")
set(helper "${stage}/usr/${LIBEXEC_DIR}/calendario/calendario-tono")
foreach(file "${program}" "${helper}")
  if(NOT EXISTS "${file}" OR IS_DIRECTORY "${file}")
    message(SEND_ERROR "the package would not carry ${file}")
    return()
  endif()
  file(READ "${file}" magic LIMIT 4 HEX)
  if(NOT magic STREQUAL "7f454c46")
    message(SEND_ERROR "${file} is not an executable")
  endif()
endforeach()

needed("${program}" program_libraries)
set(override "${stage}/usr/share/lintian/overrides/calendario")
if(STATIC)
  if(program_libraries)
    message(SEND_ERROR "the static program loads ${program_libraries}")
  endif()
  file(READ "${override}" overrides)
  if(NOT overrides MATCHES "shared-library-lacks-prerequisites \\[usr/bin/calendario\\]")
    message(SEND_ERROR "the static program's package does not say why it is static")
  endif()
else()
  if(NOT program_libraries MATCHES "libtinfo")
    message(SEND_ERROR "the shared program does not load the terminfo library: ${program_libraries}")
  endif()
  file(READ "${override}" overrides)
  if(overrides MATCHES "usr/bin/calendario")
    message(SEND_ERROR "the shared program's package carries the static one's lintian overrides")
  endif()
endif()
needed("${helper}" helper_libraries)
if(NOT helper_libraries MATCHES "libasound\\.so")
  message(SEND_ERROR "the tone helper does not load the sound library: ${helper_libraries}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
