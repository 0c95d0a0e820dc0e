# Desktop integration of the host (`cmake --install`) and its Debian package (`cpack`).
set(VELKOR_APP_ID io.velkor.utxoviewer)

install(TARGETS velkor-utxo-viewer RUNTIME DESTINATION bin COMPONENT host)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VELKOR_APP_ID}.desktop DESTINATION share/applications COMPONENT host)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/${VELKOR_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT host)
foreach(side 16 24 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/velkor/${side}x${side}.png
    DESTINATION share/icons/hicolor/${side}x${side}/apps RENAME ${VELKOR_APP_ID}.png COMPONENT host)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/icons/velkor/128x128@2x.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME ${VELKOR_APP_ID}.png COMPONENT host)

set(CPACK_PACKAGE_NAME velkor-utxo-viewer)
set(CPACK_PACKAGE_VENDOR velkor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Velkor UTXO Viewer desktop application")
set(CPACK_PACKAGE_DESCRIPTION "Desktop viewer for Bitcoin ordinal inscriptions and the UTXOs that carry them.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Only the host goes into the package, whatever else the build installs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};host;/")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "velkor")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The token lives in a Secret Service; without one the app runs, with no stored token.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc")
include(CPack)
