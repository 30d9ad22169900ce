# Installing on a Linux desktop and the Debian package: the program, its desktop entry, its
# icon in the hicolor sizes (the SVG and PNGs drawn from it) and its AppStream metainfo.
include(GNUInstallDirs)

# Draws the PNG icons from the SVG that the program also shows as its window icon. Built
# without the sanitizers: it runs during the build.
add_executable(iconbilder tools/iconbilder.cpp platform/icon.cpp platform/icon.h)
target_include_directories(iconbilder PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
target_compile_options(iconbilder PRIVATE "$<IF:$<CXX_COMPILER_ID:MSVC>,/W4;/utf-8,-Wall;-Wextra>")
target_link_libraries(iconbilder PRIVATE Qt6::Gui Qt6::Svg)

set(NUMEROBIL_ICON_SIZES 16 22 24 32 48 64 128 256)
set(icon_dir ${CMAKE_CURRENT_BINARY_DIR}/icons/hicolor)
set(icon_pngs)
foreach(size IN LISTS NUMEROBIL_ICON_SIZES)
  list(APPEND icon_pngs ${icon_dir}/${size}x${size}/apps/${NUMEROBIL_ID}.png)
endforeach()
add_custom_command(OUTPUT ${icon_pngs}
  COMMAND iconbilder ${CMAKE_CURRENT_SOURCE_DIR}/app/numerobil.svg ${icon_dir} ${NUMEROBIL_ID}
          ${NUMEROBIL_ICON_SIZES}
  DEPENDS iconbilder app/numerobil.svg
  COMMENT "Drawing the program icon in the hicolor sizes")
add_custom_target(programmicons ALL DEPENDS ${icon_pngs})

configure_file(app/numerobil.desktop.in ${CMAKE_CURRENT_BINARY_DIR}/${NUMEROBIL_ID}.desktop @ONLY)
configure_file(app/numerobil.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/${NUMEROBIL_ID}.metainfo.xml @ONLY)
configure_file(app/copyright.in ${CMAKE_CURRENT_BINARY_DIR}/copyright @ONLY)

install(TARGETS numerobil RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(UNIX AND NOT APPLE)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${NUMEROBIL_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/${NUMEROBIL_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES app/numerobil.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME ${NUMEROBIL_ID}.svg)
  install(DIRECTORY ${icon_dir} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
  # The licence in the form Debian's packages carry it (GPL-3.0-or-later, LICENSE).
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/numerobil)
endif()

# The Debian package (cpack -G DEB). Its dependencies on the Qt runtime come from
# dpkg-shlibdeps, so they follow the libraries the program really links.
set(CPACK_PACKAGE_NAME numerobil)
set(CPACK_PACKAGE_VENDOR ${NUMEROBIL_NAME})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "mathematics practice for the 7th school year (German)")
set(CPACK_PACKAGE_DESCRIPTION
  "Pupils practise signed numbers, fractions, the number line and terms; each exercise poses a random task and checks the answer. The user interface is German.")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${NUMEROBIL_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The pupils' record goes through Qt's SQLite driver, a plugin that no library links.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_STRIP_FILES ON)
include(CPack)
