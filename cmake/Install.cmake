# What `cmake --install build --prefix <prefix>` puts in place, as a desktop expects:
#   bin/tazmir-korvu                 the program
#   <libdir>/tazmir-korvu/webpane.so the web-pane plugin, found relative to the program
#   <libdir>/tazmir-korvu/sound.so   the sound plugin, likewise
#   share/tazmir-korvu/send.wav      its data files, found relative to the program
#   share/metainfo/net.example.korvu.tazmirkorvu.metainfo.xml   its entry in software centres
#   share/applications/tazmir-korvu.desktop   the entry in the desktop's menu
#   share/icons/hicolor/<n>x<n>/apps/tazmir-korvu.png  (n: 16 22 24 32 48 64 128 256)
#   share/icons/hicolor/scalable/apps/tazmir-korvu.svg

install(TARGETS tazmir-korvu RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS korvu_webpane korvu_sound LIBRARY DESTINATION ${KORVU_PLUGIN_INSTALL_DIR})
# The program looks for its data files relative to its own folder.
install(FILES ${PROJECT_SOURCE_DIR}/resources/send.wav DESTINATION ${KORVU_DATA_INSTALL_DIR})
# What software centres list, named after its component id.
install(FILES ${PROJECT_SOURCE_DIR}/resources/tazmir-korvu.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo RENAME net.example.korvu.tazmirkorvu.metainfo.xml)
# The icon at the theme's usual sizes and as a scalable picture, so trays and
# launchers show it sharp at any size.
install(DIRECTORY ${PROJECT_SOURCE_DIR}/resources/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons
        COMPONENT icon)

# The menu entry names the program by its full path, so it starts whether or not
# the prefix's bin folder is on the desktop's PATH. The prefix is known only at
# install time (--prefix), so the entry is written then, by korvu-menu-entry,
# which quotes the path as the program's start-at-login entry does.
set(korvu_desktop_entry ${CMAKE_CURRENT_BINARY_DIR}/tazmir-korvu.desktop)
install(CODE "
    execute_process(
        COMMAND \"$<TARGET_FILE:korvu-menu-entry>\"
                \"${PROJECT_SOURCE_DIR}/resources/tazmir-korvu.desktop.in\" \"${korvu_desktop_entry}\"
                \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/tazmir-korvu\"
        COMMAND_ERROR_IS_FATAL ANY)
    file(INSTALL DESTINATION \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\"
         TYPE FILE FILES \"${korvu_desktop_entry}\")
" COMPONENT menu-entry)
