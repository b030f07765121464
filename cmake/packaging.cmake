# Install layout and the Debian package: the program goes to bin/, its tone helper to
# libexec/calendario/ (where the program finds it from its own folder), its manual pages
# gzipped to share/man/man1/ (English) and share/man/it/man1/ (Italian), its bash completion to
# share/bash-completion/completions/, the licence (debian/copyright) and the changelog
# (debian/changelog) to share/doc/calendario/, the lintian overrides to
# share/lintian/overrides/. `cmake --install DIR --strip` installs them without debug symbols and
# `cmake -P DIR/uninstall.cmake` takes them away again, with the folders the install made.
# `cpack -G DEB` turns the same layout into a package described by debian/control, the file
# from which the distribution's build (dpkg-buildpackage) makes its own.
include(GNUInstallDirs)

# The folders the layout needs: each install notes which of them it creates, and the files it
# puts in place, in the build tree (cmake/install_record.cmake).
set(completions_dir ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)
set(install_folders ${CMAKE_INSTALL_BINDIR} ${CMAKE_INSTALL_LIBEXECDIR}/calendario
    ${CMAKE_INSTALL_MANDIR}/man1 ${CMAKE_INSTALL_MANDIR}/it/man1 ${completions_dir}
    ${CMAKE_INSTALL_DOCDIR} ${CMAKE_INSTALL_DATADIR}/lintian/overrides)
install(CODE "set(calendario_install_folders \"${install_folders}\")
  set(calendario_install_record_dir \"${PROJECT_BINARY_DIR}\")")
install(SCRIPT ${PROJECT_SOURCE_DIR}/cmake/install_record.cmake)

# The manual pages and the changelog compressed as Debian wants them: gzip -9, no name or time
# in the header, so that the same sources give the same bytes. Each source is followed by the
# name it takes under package/ in the build tree, before its .gz.
set(compressed_docs "")
set(docs_to_compress
  docs/calendario.1 calendario.1
  docs/calendario.it.1 it/calendario.1
  debian/changelog changelog)
while(docs_to_compress)
  list(POP_FRONT docs_to_compress source name)
  set(copy ${PROJECT_BINARY_DIR}/package/${name})
  add_custom_command(OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/${source} ${copy}
    COMMAND gzip -9nf ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/${source}
    COMMENT "Compressing ${source}"
    VERBATIM)
  list(APPEND compressed_docs ${copy}.gz)
endwhile()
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
install(FILES ${PROJECT_BINARY_DIR}/package/it/calendario.1.gz
        DESTINATION ${CMAKE_INSTALL_MANDIR}/it/man1)
# bash-completion loads a command's completion from the file named after the command.
install(FILES ${PROJECT_SOURCE_DIR}/completions/calendario.bash DESTINATION ${completions_dir}
        RENAME calendario)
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
