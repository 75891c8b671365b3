# What `cmake --install` puts where the desktop expects it, and the Debian
# package made from that (cmake --build build --target package).
#
#   bin/Quillet, bin/quillet        the program (a lower-case name for menus and shells)
#   lib/quillet/libpeekhost.so      the preview library, found through the run path
#   lib/quillet/libquillet_webview.so  the live preview's web engine, loaded the same way
#   share/quillet/                  help and welcome pages, tool bar pictures, default snippets
#   share/applications/quillet.desktop, share/metainfo/..., share/icons/hicolor/...
include(GNUInstallDirs)

set_target_properties(Quillet PROPERTIES INSTALL_RPATH "$ORIGIN/../${CMAKE_INSTALL_LIBDIR}/quillet")
install(TARGETS Quillet RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(TARGETS peekhost LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quillet)
if(TARGET quillet_webview)
  install(TARGETS quillet_webview LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/quillet)
endif()
file(CREATE_LINK Quillet ${CMAKE_BINARY_DIR}/quillet-link SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/quillet-link DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME quillet)

# The program looks for its resources in ../share/quillet from its own folder.
install(FILES resources/help.html resources/welcome.html DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet)
install(DIRECTORY resources/icons resources/snippets DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet
        PATTERN README.md EXCLUDE)
install(FILES resources/app/quillet.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/quillet)

install(FILES resources/app/quillet.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES resources/app/org.example.Quillet.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES resources/app/quillet.svg
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

# The application icon at the sizes icon themes look for, rendered from its SVG.
find_program(QUILLET_RSVG rsvg-convert)
if(QUILLET_RSVG)
  set(icon_pngs)
  foreach(size 16 32 48 64 128 256)
    set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/quillet.png)
    add_custom_command(OUTPUT ${png}
      COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/icons/${size}x${size}
      COMMAND ${QUILLET_RSVG} -w ${size} -h ${size} ${CMAKE_SOURCE_DIR}/resources/app/quillet.svg -o ${png}
      DEPENDS ${CMAKE_SOURCE_DIR}/resources/app/quillet.svg VERBATIM)
    list(APPEND icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endforeach()
  add_custom_target(quillet_icons ALL DEPENDS ${icon_pngs})
else()
  message(WARNING "rsvg-convert is missing: the PNG application icons are not installed")
endif()

# What Debian asks of every package: the copyright, the changelog and a
# manual page, compressed as its tools do.
set(doc_out ${CMAKE_BINARY_DIR}/package-doc)
add_custom_command(OUTPUT ${doc_out}/changelog.gz ${doc_out}/quillet.1.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${doc_out}
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/resources/app/changelog > ${doc_out}/changelog.gz
  COMMAND gzip -9n -c ${CMAKE_SOURCE_DIR}/resources/app/quillet.1 > ${doc_out}/quillet.1.gz
  DEPENDS resources/app/changelog resources/app/quillet.1)
add_custom_target(quillet_package_doc ALL DEPENDS ${doc_out}/changelog.gz ${doc_out}/quillet.1.gz)
install(FILES resources/app/copyright ${doc_out}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/quillet)
install(FILES ${doc_out}/quillet.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
file(CREATE_LINK quillet.1.gz ${CMAKE_BINARY_DIR}/quillet-man-link SYMBOLIC)
install(FILES ${CMAKE_BINARY_DIR}/quillet-man-link DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 RENAME Quillet.1.gz)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quillet)
set(CPACK_PACKAGE_VENDOR Brightfold)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "source-level HTML editor for writing pages by hand")
set(CPACK_PACKAGE_DESCRIPTION
  "Quillet edits the raw text of one HTML document at a time, and its
commands put the markup in for you: tags around the selection, snippets,
entities and form fields, and links, images, fonts, rules, tables,
framesets and meta tags from small dialogs. It colours the tags, converts
characters to entities and back, and previews pages in web browsers.")
set(CPACK_PACKAGE_CONTACT "Brightfold <quillet@example.org>")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Brightfold <quillet@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://quillet.example.org/")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The dependencies are what dpkg-shlibdeps finds the binaries need.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
