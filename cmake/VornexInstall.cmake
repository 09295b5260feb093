# cmake --install and the Debian package. The executables go to bin/, what
# they ship to share/vornex/ (found from bin/ as ../share/vornex), the desktop
# integration to where the desktop looks for it. Configure with
# -DCMAKE_INSTALL_PREFIX=/usr for a package, so that the autostart entry
# lands in /etc/xdg/autostart.
include(GNUInstallDirs)

option(VORNEX_INSTALL_DEMO "Install vornex-demo with the program" OFF)

set(VORNEX_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vornex)
set(VORNEX_AUTOSTART_DIR ${CMAKE_INSTALL_FULL_SYSCONFDIR}/xdg/autostart)
# The reverse-DNS name software centres know the utility by.
set(VORNEX_APPSTREAM_ID com.vornex.vornex)

install(TARGETS vornex vornexctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Without the option the demo is still there on request:
# cmake --install <build> --component demo
if(VORNEX_INSTALL_DEMO)
    install(TARGETS vornex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
    install(TARGETS vornex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT demo EXCLUDE_FROM_ALL)
endif()

install(DIRECTORY ${VORNEX_PROGRAM_DIR}/skins DESTINATION ${VORNEX_DATA_DIR})
install(FILES ${VORNEX_PROGRAM_DIR}/Icon.ico ${VORNEX_PROGRAM_DIR}/IconUnplug.ico
    ${VORNEX_PROGRAM_DIR}/config-set.ini DESTINATION ${VORNEX_DATA_DIR})

set(VORNEX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${VORNEX_PACKAGING_DIR}/vornex.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${VORNEX_PACKAGING_DIR}/vornex-autostart.desktop
    DESTINATION ${VORNEX_AUTOSTART_DIR} RENAME vornex.desktop)
configure_file(${VORNEX_PACKAGING_DIR}/vornex.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${VORNEX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VORNEX_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VORNEX_ICON_THEME_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

include(VornexPackage)
