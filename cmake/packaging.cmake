# Install layout and the Debian package: the program goes to bin/, its tone helper to
# libexec/calendario/ (where the program finds it from its own folder), its manual page gzipped to
# share/man/man1/, the licence (debian/copyright) and the changelog (debian/changelog) to
# share/doc/calendario/. `cmake --install DIR --strip` installs them without debug symbols and
# `cmake -P DIR/uninstall.cmake` takes them away again, with the folders the install made.
# `cpack -G DEB` turns the same layout into a package described by debian/control, the file
# from which the distribution's build (dpkg-buildpackage) makes its own.
include(GNUInstallDirs)

# The folders the layout needs: each install notes which of them it creates, and the files it
# puts in place, in the build tree (cmake/install_record.cmake).
set(install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBEXECDIR}/calendario
    ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_DOCDIR})
list(APPEND install_folders ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
install(CODE "set(calendario_install_folders \"${install_folders}\")
  set(calendario_install_record_dir \"${PROJECT_BINARY_DIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_record.cmake)

# The manual page and the changelog compressed as Debian wants them: gzip -9, no name or time
# in the header, so that the same sources give the same bytes.
set(compressed_docs "")
foreach(source ${PROJECT_SOURCE_DIR}/docs/calendario.1 ${PROJECT_SOURCE_DIR}/debian/changelog)
  get_filename_component(name ${source} NAME)
  set(compressed ${PROJECT_BINARY_DIR}/package/${name}.gz)
  add_custom_command(OUTPUT ${compressed}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${PROJECT_BINARY_DIR}/package/${name}
    COMMAND gzip -9nf ${PROJECT_BINARY_DIR}/package/${name}
    DEPENDS ${source}
    COMMENT "Compressing ${name}"
    VERBATIM)
  list(APPEND compressed_docs ${compressed})
endforeach()
add_custom_target(calendario_docs ALL DEPENDS ${compressed_docs})
if(TARGET calendario)
  # Built with the program, so that building calendario alone is enough to install it.
  add_dependencies(calendario calendario_docs)
  install(TARGETS calendario RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  install(TARGETS calendario-tono RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/calendario)
  # What lintian would take for mistakes, each with its reason: the distribution's package's
  # (debian/calendario.lintian-overrides) and, for the static program, lintian-overrides here.
  file(READ ${PROJECT_SOURCE_DIR}/debian/calendario.lintian-overrides overrides)
  if(calendario_static)
    file(READ ${PROJECT_SOURCE_DIR}/cmake/lintian-overrides static_overrides)
    string(APPEND overrides "${static_overrides}")
  endif()
  file(WRITE ${PROJECT_BINARY_DIR}/package/lintian-overrides "${overrides}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
    ${PROJECT_SOURCE_DIR}/debian/calendario.lintian-overrides
    ${PROJECT_SOURCE_DIR}/cmake/lintian-overrides)
  install(FILES ${PROJECT_BINARY_DIR}/package/lintian-overrides RENAME calendario
          DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
endif()

install(FILES ${PROJECT_BINARY_DIR}/package/calendario.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A stripped install drops the .comment section too (the compilers' version strings), as
# Debian's own strip step does; plain strip keeps it.
if(TARGET calendario AND CMAKE_OBJCOPY)
  foreach(program ${CMAKE_INSTALL_BINDIR}/calendario
                  ${CMAKE_INSTALL_LIBEXECDIR}/calendario/calendario-tono)
    install(CODE "
      if(CMAKE_INSTALL_DO_STRIP)
        execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
          \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${program}\"
          COMMAND_ERROR_IS_FATAL ANY)
      endif()")
  endforeach()
endif()

install(CODE "calendario_write_install_record()")
configure_file(${PROJECT_SOURCE_DIR}/cmake/uninstall.cmake ${PROJECT_BINARY_DIR}/uninstall.cmake
               COPYONLY)

# The package's fields as debian/control gives them. control_field(NAME OUT): the field's
# value with its continuation lines, each still led by its blank.
file(READ ${PROJECT_SOURCE_DIR}/debian/control control)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/debian/control)
function(control_field name out)
  if(NOT "\n${control}" MATCHES "\n${name}:[ ]*([^\n]*(\n [^\n]*)*)")
    message(FATAL_ERROR "debian/control has no ${name} field")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

control_field(Maintainer CPACK_PACKAGE_CONTACT)
control_field(Section CPACK_DEBIAN_PACKAGE_SECTION)
control_field(Priority CPACK_DEBIAN_PACKAGE_PRIORITY)
# The first line of the description is its summary; the rest loses the blank that leads each
# line, and " ." stands for an empty line.
control_field(Description description)
string(FIND "${description}" "\n" end)
string(SUBSTRING "${description}" 0 ${end} CPACK_PACKAGE_DESCRIPTION_SUMMARY)
math(EXPR end "${end} + 2")
string(SUBSTRING "${description}" ${end} -1 description)
string(REPLACE "\n .\n" "\n\n" description "${description}")
string(REPLACE "\n " "\n" CPACK_PACKAGE_DESCRIPTION "${description}")

set(CPACK_PACKAGE_NAME calendario)
set(CPACK_PACKAGE_VENDOR "The calendario authors")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The libraries the tone helper links (the C library, the sound library), with the versions
# their symbols need; the static program needs none.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

include(CPack)
