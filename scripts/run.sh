#!/usr/bin/env bash
# Compila y arranca el programa sobre SQLite (la base de demostración se crea al primer inicio).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh erp
exec "${ERP_BUILD_DIR:-build}/src/erp" "$@"
