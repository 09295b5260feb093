# The Debian package: cpack -G DEB in a build configured with
# -DCMAKE_INSTALL_PREFIX=/usr. Dependencies come from the linked shared
# libraries; Qt's platform plugins are loaded at run time, so they are named.

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vornex)
set(CPACK_PACKAGE_VENDOR VORNEX)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "configuration utility of the VORNEX wireless trackball")
set(CPACK_PACKAGE_DESCRIPTION
    "The tray utility of the VORNEX wireless trackball mouse. It finds the\n"
    "mouse's USB receiver, keeps five profiles (button functions, macros, DPI\n"
    "levels with their LED colours, report rate, lighting, pointer settings)\n"
    "and writes the selected one into the mouse. vornexctl scripts and\n"
    "troubleshoots it from the command line.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# A package revision of its own: not a Debian-native package.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${VORNEX_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# xcb for X11 sessions, Qt's Wayland platform for Wayland ones.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-wayland")
# logind hands the receiver to the seat's user through the rule's uaccess tag.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "systemd | elogind")

# The autostart entry is the one file under /etc: dpkg keeps a user's change to it.
set(VORNEX_PACKAGE_CONTROL_DIR ${CMAKE_BINARY_DIR}/packaging/control)
file(MAKE_DIRECTORY ${VORNEX_PACKAGE_CONTROL_DIR})
file(WRITE ${VORNEX_PACKAGE_CONTROL_DIR}/conffiles "${VORNEX_AUTOSTART_DIR}/${VORNEX_APPSTREAM_ID}.desktop\n")
set(CPACK_DEBIAN_PACKAGE_CONTROL_EXTRA
    ${VORNEX_PACKAGING_DIR}/postinst ${VORNEX_PACKAGING_DIR}/postrm
    ${VORNEX_PACKAGE_CONTROL_DIR}/conffiles)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)

# Debian wants a copyright file and compressed changelogs in the doc folder:
# the package's, made from CHANGELOG.md's newest entry, and the whole one.
set(VORNEX_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/vornex)
set(VORNEX_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)
set(VORNEX_UPSTREAM_CHANGELOG_GZ ${CMAKE_BINARY_DIR}/packaging/changelog.gz)
add_custom_command(OUTPUT ${VORNEX_CHANGELOG_GZ} ${VORNEX_UPSTREAM_CHANGELOG_GZ}
    COMMAND gzip -9nc ${VORNEX_DEBIAN_CHANGELOG} > ${VORNEX_CHANGELOG_GZ}
    COMMAND gzip -9nc ${VORNEX_CHANGELOG} > ${VORNEX_UPSTREAM_CHANGELOG_GZ}
    DEPENDS ${VORNEX_DEBIAN_CHANGELOG} ${VORNEX_CHANGELOG}
    COMMENT "Compressing the changelogs")
add_custom_target(vornex_package_changelog ALL
    DEPENDS ${VORNEX_CHANGELOG_GZ} ${VORNEX_UPSTREAM_CHANGELOG_GZ})
configure_file(${VORNEX_PACKAGING_DIR}/copyright.in ${CMAKE_BINARY_DIR}/packaging/copyright @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/copyright ${VORNEX_CHANGELOG_GZ}
    ${VORNEX_UPSTREAM_CHANGELOG_GZ} DESTINATION ${VORNEX_DOC_DIR})

include(CPack)
