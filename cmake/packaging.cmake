# Install layout and the Debian package: the program goes to bin/ (calendar/CMakeLists.txt), its
# manual page gzipped to share/man/man1/, the licence (as a machine-readable Debian copyright
# file) and the changelog to share/doc/calendario/. `cpack -G DEB` in the build tree turns that
# layout into a package whose run-time dependencies dpkg-shlibdeps reads from the linked
# libraries; `cmake --install DIR --strip` installs the same files without debug symbols.
include(GNUInstallDirs)

set(CPACK_PACKAGE_NAME calendario)
set(CPACK_PACKAGE_VENDOR "The calendario authors")
set(CPACK_PACKAGE_CONTACT "calendario maintainers <maintainers@calendario.invalid>")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)

# The copyright file in the format Debian reads: the licence's paragraphs from LICENSE, each
# line indented by one blank and each empty line written as " .".
file(READ ${PROJECT_SOURCE_DIR}/LICENSE licence_text)
string(REGEX REPLACE "^.*Copyright[^\n]*\n\n" "" licence_text "${licence_text}")
string(REGEX REPLACE "\n+$" "" licence_text "${licence_text}")
string(REPLACE "\n\n" "\n.\n" licence_text "${licence_text}")
string(REPLACE "\n" "\n " LICENSE_PARAGRAPHS " ${licence_text}")
configure_file(${PROJECT_SOURCE_DIR}/cmake/debian/copyright.in
               ${PROJECT_BINARY_DIR}/package/copyright @ONLY)

# The manual page and the changelog compressed as Debian wants them: gzip -9, no name or time
# in the header, so that the same sources give the same bytes.
set(compressed_docs "")
foreach(source ${PROJECT_SOURCE_DIR}/docs/calendario.1 ${PROJECT_SOURCE_DIR}/cmake/debian/changelog)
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
endif()

install(FILES ${PROJECT_BINARY_DIR}/package/calendario.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_BINARY_DIR}/package/copyright ${PROJECT_BINARY_DIR}/package/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# A stripped install drops the .comment section too (the compilers' version strings), as
# Debian's own strip step does; plain strip keeps it.
if(TARGET calendario AND CMAKE_OBJCOPY)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/calendario\" COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endif()

set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "perpetual calendar for the terminal, 4713 BC to AD 3000")
# Debian shows the description as it is: lines kept under 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "calendario shows one month at a time as a bordered grid on an 80x25 colour
text screen, with Italian texts, for any month from 4713 BC to AD 3000. It
follows the Julian calendar up to 4 October 1582 and the Gregorian calendar
from 15 October 1582, so October 1582 has 21 days. A one-line form takes the
month, the year and the era; Esc quits.")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The libraries the program links (the terminfo library), with the versions their symbols need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound library is loaded only for the tones (console/terminal/speaker.cpp), so dpkg-shlibdeps cannot
# see it; without it the program runs silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2")

include(CPack)
