# `cpack -G DEB` in the build folder: a Debian package of what cmake/SolmiraInstall.cmake installs,
# under /usr. scripts/package builds it and checks it (dpkg-deb, lintian, the libraries it loads).
set(SOLMIRA_PACKAGE_NAME solmira-sound-librarian)
set(SOLMIRA_PACKAGE_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${SOLMIRA_PACKAGE_NAME})

# Debian wants the copyright and the changelog, compressed without a time stamp, beside the package.
set(SOLMIRA_CHANGELOG ${PROJECT_BINARY_DIR}/package/changelog.gz)
add_custom_command(OUTPUT ${SOLMIRA_CHANGELOG}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/package
    COMMAND ${SOLMIRA_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/resources/package/changelog > ${SOLMIRA_CHANGELOG}
    DEPENDS ${PROJECT_SOURCE_DIR}/resources/package/changelog
    VERBATIM)
add_custom_target(solmira_package_changelog ALL DEPENDS ${SOLMIRA_CHANGELOG})
install(FILES ${PROJECT_SOURCE_DIR}/resources/package/copyright ${SOLMIRA_CHANGELOG}
    DESTINATION ${SOLMIRA_PACKAGE_DOC_DIR})

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${SOLMIRA_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The solmira Sound Librarian developers")
set(CPACK_PACKAGE_CONTACT "The solmira Sound Librarian developers <solmira-sound-librarian@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "librarian and editor for the solmira synthesizer")
# Lines of at most 72 characters, as Debian's tools show them.
set(CPACK_PACKAGE_DESCRIPTION
    "Keeps the whole memory of the solmira polyphonic synthesizer on the\n"
    "computer: 500 programs, four live sets, six user scale and six user\n"
    "octave tunings and the user unit slots. It edits them with undo and\n"
    "redo, stores them in its own files, imports and exports Scala tunings\n"
    "and transfers everything to and from the instrument over ALSA or JACK\n"
    "MIDI.\n"
    "\n"
    "The package also holds solmira-cli, the librarian's file and transfer\n"
    "commands for scripts, and solmira-emulator, which plays the instrument\n"
    "on a virtual MIDI port.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://github.com/solmira/sound-librarian")
# The libraries the programs link come from dpkg-shlibdeps; JUCE opens the X libraries itself at
# run time, so those are named by hand (juce_linux_X11_Symbols.h lists them). JUCE finds its fonts
# through /etc/fonts/fonts.conf alone: without fontconfig-config (which brings a font) the window
# shows no text at all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libx11-6, libxext6, libxcursor1, libxinerama1, libxrender1, libxrandr2, fontconfig-config")
# The interface's typeface and the desktop's file choosers; a JACK server for the emulator.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-noto-cjk, zenity")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "jackd2")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

include(CPack)
