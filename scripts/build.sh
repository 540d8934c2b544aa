#!/usr/bin/env bash
# Configura y compila en build/ (Ninja, ccache). Argumentos: objetivos de ninja (vacío = todo).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
BUILD_DIR="${ERP_BUILD_DIR:-build}"
# ccache: rutas relativas a la copia (una copia nueva aprovecha la caché) y cabeceras precompiladas.
export CCACHE_BASEDIR="$PWD"
export CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if [ ! -f "$BUILD_DIR/build.ninja" ]; then
  cmake -S . -B "$BUILD_DIR" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ERP_CMAKE_ARGS:-}
fi
cmake --build "$BUILD_DIR" --parallel "${ERP_JOBS:-$(nproc)}" ${1:+--target "$@"}
