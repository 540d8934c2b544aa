#!/usr/bin/env bash
# Instala lo que falte, compila y corre todas las pruebas: las de base de datos en SQLite y
# en un PostgreSQL temporal que este mismo script arranca y detiene.
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
cd "$RAIZ"
bash scripts/build.sh
BUILD_DIR="${ERP_BUILD_DIR:-build}"

pgdir="$(mktemp -d /tmp/erp-pg.XXXXXX)"
detener() { bash "$RAIZ/scripts/pg-local.sh" stop "$pgdir"; }
trap detener EXIT
ERP_TEST_PG="$(bash "$RAIZ/scripts/pg-local.sh" start "$pgdir")"
export ERP_TEST_PG
echo "PostgreSQL de prueba en $ERP_TEST_PG"

# La lista de pruebas se arma al correr ctest con el entorno de ahora (con ERP_TEST_PG aparecen
# los casos de PostgreSQL): se descarta la lista que haya quedado de una corrida sin servidor.
find "$BUILD_DIR/tests" -maxdepth 1 -name '*_tests.cmake' -delete 2>/dev/null || true
cd "$BUILD_DIR"
ctest --output-on-failure --timeout 600 -j "${ERP_JOBS:-$(nproc)}" "$@"
