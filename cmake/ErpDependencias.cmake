# Dependencias externas: todas vienen de paquetes Debian (scripts/install-deps.sh).
find_package(Qt6 REQUIRED COMPONENTS Core Gui Widgets Sql PrintSupport Xml SerialPort Test)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SODIUM REQUIRED IMPORTED_TARGET libsodium)
pkg_check_modules(CURL REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(SQLITE3 REQUIRED IMPORTED_TARGET sqlite3)
# libpq: la lectura de PostgreSQL de a una fila pide al resultado la tabla de cada columna.
pkg_check_modules(LIBPQ REQUIRED IMPORTED_TARGET libpq)
# libxlsxwriter no se enlaza: trae su propio minizip, que choca con el de QuaZip (lectura de
# .xlsx) dentro de un mismo proceso. Los .xlsx se escriben con el zip propio del programa.
find_package(OpenSSL REQUIRED)
find_package(QuaZip-Qt6 QUIET)
find_library(ZINT_LIBRARY NAMES zint REQUIRED)
find_path(ZINT_INCLUDE_DIR NAMES zint.h REQUIRED)
add_library(erp_zint INTERFACE)
target_link_libraries(erp_zint INTERFACE ${ZINT_LIBRARY})
target_include_directories(erp_zint INTERFACE ${ZINT_INCLUDE_DIR})
