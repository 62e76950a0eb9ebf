# What an installation holds beside the programs, and the Debian package.
#
# Both programs go to bin/; share/vokabeltrainer/ holds BITMAP.PSC and the
# sample lesson (data/), share/locale the translations (po/). Here: the man
# pages, gzipped as Debian wants them, the desktop entry and its icon, vo2's
# bash completion, the licence and the changelog. Call after every
# add_subdirectory.
set(VT_DATADIR ${CMAKE_INSTALL_FULL_DATADIR}/vokabeltrainer)

# gzip -9 of file as Debian wants it, beside it; out_var names the archive.
find_program(GZIP gzip REQUIRED)
function(vt_gzip file out_var)
  add_custom_command(
    OUTPUT ${file}.gz
    COMMAND ${GZIP} -9 -n -f -k ${file}
    DEPENDS ${file}
    VERBATIM)
  set(${out_var} ${file}.gz PARENT_SCOPE)
endfunction()

# A man page for each program: English in man1, German in de/man1.
foreach(language IN ITEMS "" de)
  set(source ${CMAKE_SOURCE_DIR}/doc)
  set(destination ${CMAKE_INSTALL_MANDIR}/man1)
  set(filled_folder ${CMAKE_BINARY_DIR}/man)
  if(language)
    string(APPEND source /${language})
    set(destination ${CMAKE_INSTALL_MANDIR}/${language}/man1)
    string(APPEND filled_folder /${language})
  endif()
  set(archives)
  foreach(page IN ITEMS vokabeltrainer vo2)
    configure_file(${source}/${page}.1 ${filled_folder}/${page}.1 @ONLY)
    vt_gzip(${filled_folder}/${page}.1 archive)
    list(APPEND archives ${archive})
  endforeach()
  install(FILES ${archives} DESTINATION ${destination})
  list(APPEND man_archives ${archives})
endforeach()
add_custom_target(man_pages ALL DEPENDS ${man_archives})

install(FILES data/vokabeltrainer.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/vokabeltrainer.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES data/vo2.bash-completion DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions
        RENAME vo2)

# The maintainer named in the package and its changelog. The project has no
# mail address of its own; a packager gives theirs.
set(VT_PACKAGE_MAINTAINER "Vokabeltrainer developers <vokabeltrainer@example.org>"
    CACHE STRING "Name <address> of the package's maintainer")

# The licence (LICENSE) as a Debian copyright file, the changelog in Debian's
# form, gzipped.
file(READ ${CMAKE_SOURCE_DIR}/LICENSE license_text)
string(REGEX REPLACE "\n\n" "\n.\n" license_body "${license_text}")
string(REGEX REPLACE "\n" "\n " license_body "${license_body}")
string(REGEX REPLACE " $" "" license_body "${license_body}")
file(WRITE ${CMAKE_BINARY_DIR}/doc/copyright
  "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
  "Upstream-Name: vokabeltrainer\n\n"
  "Files: *\n"
  "Copyright: 2026 The Vokabeltrainer developers\n"
  "License: Expat\n ${license_body}")
include(cmake/debian_changelog.cmake)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_SOURCE_DIR}/LICENSE)
vt_debian_changelog(${CMAKE_SOURCE_DIR}/CHANGELOG.md ${CMAKE_BINARY_DIR}/doc/changelog "${VT_PACKAGE_MAINTAINER}")
vt_gzip(${CMAKE_BINARY_DIR}/doc/changelog changelog_archive)
add_custom_target(changelog ALL DEPENDS ${changelog_archive})
install(FILES ${CMAKE_BINARY_DIR}/doc/copyright ${changelog_archive}
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vokabeltrainer)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${VT_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "vocabulary trainer for the terminal, with a German interface")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A vocabulary trainer for the Linux terminal with a German full-screen
interface of 80 x 25 cells. A lesson holds up to 5000 word pairs in two
languages and is learnt with five boxes per direction of asking; answers are
judged with alternatives, optional parts in brackets and options for case
and accents. Lessons with their learning state are kept in .VO2 files; lists
are shown page by page or written as an HTML page; a manual is built in.
A sample lesson of everyday English and German words is included.
The converter vo2 moves lessons to and from TSV, CSV, Anki and KVTML.")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Stripped as Debian installs programs, without the compiler's .comment
# section (dh_strip removes it too); the splash picture is appended again after
# the strip (cmake/splash.cmake). The install's strip is this wrapper, so the
# section goes before the picture is put back.
set(CPACK_STRIP_FILES ON)
find_program(VT_BINUTILS_STRIP NAMES strip REQUIRED)
set(strip_wrapper ${CMAKE_BINARY_DIR}/strip-for-package)
file(CONFIGURE OUTPUT ${strip_wrapper} CONTENT "#!/bin/sh\nexec '@VT_BINUTILS_STRIP@' --remove-section=.comment \"$@\"\n" @ONLY)
file(CHMOD ${strip_wrapper} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CMAKE_STRIP ${strip_wrapper} CACHE FILEPATH "strip for the install: removes .comment as well" FORCE)
include(CPack)
