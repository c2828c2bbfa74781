# The Debian package, built from the install rules with CPack: ./dev package.
set(CRUCE_MAINTAINER "Equipo de cruce <equipo@cruce.example.org>")
set(CRUCE_DATE 2026-12-16)
set(CRUCE_CHANGELOG_DATE "Wed, 16 Dec 2026 00:00:00 +0000")

# The manual page and the package's own documents, compressed as Debian keeps them.
set(doc ${PROJECT_BINARY_DIR}/packaging)
configure_file(packaging/cruce.1.in ${doc}/cruce.1 @ONLY)
configure_file(packaging/copyright.in ${doc}/copyright @ONLY)
configure_file(packaging/changelog.in ${doc}/changelog @ONLY)
find_program(GZIP gzip REQUIRED)
add_custom_command(
  OUTPUT ${doc}/cruce.1.gz ${doc}/changelog.gz
  COMMAND ${GZIP} -9nkf ${doc}/cruce.1 ${doc}/changelog
  DEPENDS ${doc}/cruce.1 ${doc}/changelog
  COMMENT "Compressing the manual page and the changelog")
add_custom_target(package_documents ALL DEPENDS ${doc}/cruce.1.gz ${doc}/changelog.gz)
install(FILES ${doc}/cruce.1.gz DESTINATION share/man/man1)
install(FILES ${doc}/copyright ${doc}/changelog.gz DESTINATION share/doc/cruce)

set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
    GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME cruce)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${CRUCE_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Not libraries, so not found by dpkg-shlibdeps: the face the windows name, and Qt's own texts
# in Spanish; and Qt's Wayland platform, so that a Wayland desktop runs the program as a native
# client (without it, through XWayland).
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION
    "demostración de un cruce de un algoritmo genético simple
Cada pulsación de «Correr» crea una población al azar de diez cromosomas de
seis bits, los puntúa, elige dos padres por ruleta, los cruza y los muta, y
muestra padres e hijos bit a bit en color. La secuencia aleatoria es fija:
cada arranque repite las mismas corridas, para seguirlas en clase.")
include(CPack)
