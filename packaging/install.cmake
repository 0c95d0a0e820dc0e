# Desktop integration of the host (`cmake --install`) and its Debian package (`cpack`, see scripts/package).
set(VELKOR_APP_ID io.velkor.utxoviewer)
set(VELKOR_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(VELKOR_DOC_DIR share/doc/velkor-utxo-viewer)

install(TARGETS velkor-utxo-viewer velkor-viewer-api RUNTIME DESTINATION bin COMPONENT host)
# The viewer API server's data: the demo collection and the default grids' layout images (staged by its build).
install(DIRECTORY ${CMAKE_BINARY_DIR}/viewer-api/ DESTINATION share/velkor-utxo-viewer/viewer-api COMPONENT host)
install(FILES ${VELKOR_PACKAGING_DIR}/${VELKOR_APP_ID}.desktop DESTINATION share/applications COMPONENT host)
install(FILES ${VELKOR_PACKAGING_DIR}/${VELKOR_APP_ID}.metainfo.xml DESTINATION share/metainfo COMPONENT host)
foreach(side 16 24 32 48 64 128)
  install(FILES ${PROJECT_SOURCE_DIR}/icons/velkor/${side}x${side}.png
    DESTINATION share/icons/hicolor/${side}x${side}/apps RENAME ${VELKOR_APP_ID}.png COMPONENT host)
endforeach()
install(FILES ${PROJECT_SOURCE_DIR}/icons/velkor/128x128@2x.png
  DESTINATION share/icons/hicolor/256x256/apps RENAME ${VELKOR_APP_ID}.png COMPONENT host)

# The manual page and the changelog go in compressed as Debian expects: gzip -9, without a time stamp.
find_program(VELKOR_GZIP gzip REQUIRED)
set(VELKOR_COMPRESSED_DIR ${CMAKE_CURRENT_BINARY_DIR}/compressed)
set(VELKOR_COMPRESSED_DOCS)
foreach(document velkor-utxo-viewer.1 velkor-viewer-api.1 changelog)
  add_custom_command(
    OUTPUT ${VELKOR_COMPRESSED_DIR}/${document}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${VELKOR_COMPRESSED_DIR}
    COMMAND sh -c "'${VELKOR_GZIP}' -9nc '${VELKOR_PACKAGING_DIR}/${document}' > '${VELKOR_COMPRESSED_DIR}/${document}.gz'"
    DEPENDS ${VELKOR_PACKAGING_DIR}/${document}
    VERBATIM)
  list(APPEND VELKOR_COMPRESSED_DOCS ${VELKOR_COMPRESSED_DIR}/${document}.gz)
endforeach()
add_custom_target(velkor-compressed-docs ALL DEPENDS ${VELKOR_COMPRESSED_DOCS})
install(FILES ${VELKOR_COMPRESSED_DIR}/velkor-utxo-viewer.1.gz ${VELKOR_COMPRESSED_DIR}/velkor-viewer-api.1.gz
  DESTINATION share/man/man1 COMPONENT host)
install(FILES ${VELKOR_COMPRESSED_DIR}/changelog.gz ${VELKOR_PACKAGING_DIR}/copyright
  DESTINATION ${VELKOR_DOC_DIR} COMPONENT host)

set(CPACK_PACKAGE_NAME velkor-utxo-viewer)
set(CPACK_PACKAGE_VENDOR Velkor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "viewer for Bitcoin ordinal inscriptions and their UTXOs")
# The extended description; CPack puts the summary above it as the synopsis.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Velkor UTXO Viewer resolves an inscription ID, an inscription number, an
output or a satpoint against a viewer API and shows what it holds: the
inscription's own content in a sandboxed frame, compositions, two-sided
slabs, suitcases and albums, with a panel describing the inscription.")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://velkor.io")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# Only the host goes into the package, whatever else the build installs.
set(CPACK_INSTALL_CMAKE_PROJECTS "${CMAKE_BINARY_DIR};${PROJECT_NAME};host;/")
set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Velkor <packages@velkor.io>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The token lives in a Secret Service; without one the app runs, with no stored token.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "gnome-keyring | keepassxc")
include(CPack)
