# Install layout and the Debian package: the program goes to bin/ (calendar/CMakeLists.txt),
# its manual page to share/man/man1/, and `cpack -G DEB` in the build tree turns that layout
# into a package whose run-time dependencies dpkg-shlibdeps reads from the linked libraries.
include(GNUInstallDirs)

install(FILES ${PROJECT_SOURCE_DIR}/docs/calendario.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(CPACK_PACKAGE_NAME calendario)
set(CPACK_PACKAGE_VENDOR "calendario maintainers")
set(CPACK_PACKAGE_CONTACT "calendario maintainers <maintainers@calendario.invalid>")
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
# The libraries the program links (ncurses), with the versions their symbols need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The sound library is loaded only for the tones (console/terminal/speaker.cpp), so dpkg-shlibdeps cannot
# see it; without it the program runs silent.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libasound2")

include(CPack)
