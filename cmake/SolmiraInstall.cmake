# What `cmake --install` puts where: the three programs with their manual pages, and what a desktop
# needs to offer the librarian (its entry, icon, the types of its own files and its AppStream
# metadata).
include(GNUInstallDirs)

# The name every desktop file goes by: the entry, the icon, the file types and the metadata.
set(SOLMIRA_APP_ID io.github.solmira.SoundLibrarian)
set(SOLMIRA_DESKTOP_SOURCE_DIR ${PROJECT_SOURCE_DIR}/resources/desktop)

install(TARGETS solmira-sound-librarian solmira-cli solmira-emulator RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${SOLMIRA_DESKTOP_SOURCE_DIR}/${SOLMIRA_APP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${SOLMIRA_DESKTOP_SOURCE_DIR}/${SOLMIRA_APP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${SOLMIRA_DESKTOP_SOURCE_DIR}/${SOLMIRA_APP_ID}.mime.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME ${SOLMIRA_APP_ID}.xml)

# The icon at each size of the hicolor theme, drawn by the code that draws the window icon.
set(SOLMIRA_ICON_DIR ${PROJECT_BINARY_DIR}/icons)
# The sanitizer build runs the tool with AddressSanitizer; a leak report there would fail the build
# rather than a test, so this step (a few pictures drawn, then exit) goes without the leak check.
add_custom_command(OUTPUT ${SOLMIRA_ICON_DIR}/icons.stamp
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:solmira-icons> ${SOLMIRA_ICON_DIR} ${SOLMIRA_APP_ID}
    COMMAND ${CMAKE_COMMAND} -E touch ${SOLMIRA_ICON_DIR}/icons.stamp
    DEPENDS solmira-icons
    COMMENT "Drawing the icons of the hicolor theme")
add_custom_target(solmira_desktop_icons ALL DEPENDS ${SOLMIRA_ICON_DIR}/icons.stamp)
install(DIRECTORY ${SOLMIRA_ICON_DIR}/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

# The manual pages, compressed without a time stamp as Debian wants them.
find_program(SOLMIRA_GZIP gzip REQUIRED)
set(SOLMIRA_MANUAL_PAGES)
foreach(program solmira-sound-librarian solmira-cli solmira-emulator)
    set(page ${PROJECT_BINARY_DIR}/man/${program}.1.gz)
    add_custom_command(OUTPUT ${page}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
        COMMAND ${SOLMIRA_GZIP} -9 -n -c ${PROJECT_SOURCE_DIR}/resources/package/man/${program}.1 > ${page}
        DEPENDS ${PROJECT_SOURCE_DIR}/resources/package/man/${program}.1
        VERBATIM)
    list(APPEND SOLMIRA_MANUAL_PAGES ${page})
endforeach()
add_custom_target(solmira_manual_pages ALL DEPENDS ${SOLMIRA_MANUAL_PAGES})
install(FILES ${SOLMIRA_MANUAL_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
