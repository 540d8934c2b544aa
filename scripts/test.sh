#!/usr/bin/env bash
# Instala lo que falte, compila y corre todas las pruebas: las de base de datos en SQLite y
# en un PostgreSQL temporal que este mismo script arranca y detiene.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
BUILD_DIR="${ERP_BUILD_DIR:-build}"

pgdir="$(mktemp -d /tmp/erp-pg.XXXXXX)"
detener() { bash scripts/pg-local.sh stop "$pgdir"; }
trap detener EXIT
ERP_TEST_PG="$(bash scripts/pg-local.sh start "$pgdir")"
export ERP_TEST_PG
echo "PostgreSQL de prueba en $ERP_TEST_PG"

cd "$BUILD_DIR"
ctest --output-on-failure --timeout 600 -j "$(nproc)" "$@"
