#!/usr/bin/env bash
# Fuzzing de los lectores de lo que viene de afuera, con libFuzzer, AddressSanitizer y
# UndefinedBehaviorSanitizer (clang), en build-fuzz/. Para desarrolladores; no corre en CI (la
# compilación común repite el corpus y los hallazgos de cada objetivo como pruebas: tests/fuzz).
#
#   bash scripts/fuzz.sh                       los objetivos, uno por renglón
#   bash scripts/fuzz.sh OBJETIVO SEGUNDOS [CARPETA...]
#
# Instala lo que falte (como scripts/install-deps.sh, más clang y su runtime), compila el objetivo y lo
# corre SEGUNDOS sobre su corpus (tests/fuzz/corpus/OBJETIVO, sus hallazgos y las CARPETAs dadas),
# cada entrada con 10 segundos y 2048 MB a lo sumo. SEGUNDOS 0 corre una vez cada entrada y termina
# (una repetición): corre todas, aunque alguna falle, y lista cada una que falló con su motivo. Las
# entradas nuevas que suman cobertura quedan en build-fuzz/fuzz/OBJETIVO/corpus; cada falla, en
# build-fuzz/fuzz/OBJETIVO/fallas: el script dice sus rutas y sale con 1.
#
# ERP_FUZZ_TRABAJOS=N corre N procesos a la vez (-fork=N); la corrida sigue después de una falla y
# las junta todas. ERP_FUZZ_OMITIR: propiedades que no se miran, además de las de
# tests/fuzz/pendientes/omitidas.txt (fallas anotadas y todavía sin corregir). ERP_JOBS: trabajos de
# la compilación (3).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
cd "$RAIZ"
OBJETIVOS_DIR=tests/fuzz/objetivos

objetivos() {
  local f n
  for f in "$OBJETIVOS_DIR"/*.cpp; do
    n="$(basename "$f" .cpp)"
    case "$n" in Comun|Decimal|Empresa) ;; *) echo "$n" ;; esac
  done
}

if [ $# -eq 0 ]; then
  objetivos
  exit 0
fi
if [ $# -lt 2 ] || ! [[ "$2" =~ ^[0-9]+$ ]]; then
  echo "uso: bash scripts/fuzz.sh [OBJETIVO SEGUNDOS [CARPETA...]]" >&2
  exit 2
fi
OBJETIVO="$1"
SEGUNDOS="$2"
shift 2
if ! grep -qx -- "$OBJETIVO" <<<"$(objetivos)"; then
  echo "No hay un objetivo \"$OBJETIVO\". Los objetivos son:" >&2
  objetivos >&2
  exit 2
fi
for d in "$@"; do
  [ -d "$d" ] || { echo "No existe la carpeta $d" >&2; exit 2; }
done

# Lo que hace falta: lo del programa y clang con el runtime de los sanitizadores y de libFuzzer.
bash scripts/install-deps.sh clang libclang-rt-14-dev

BUILD=build-fuzz
export CCACHE_BASEDIR="$RAIZ" CCACHE_NOHASHDIR=1
export CCACHE_SLOPPINESS="pch_defines,time_macros,include_file_mtime,include_file_ctime"
if [ ! -f "$BUILD/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DERP_FUZZ=ON
fi
cmake --build "$BUILD" --parallel "${ERP_JOBS:-3}" --target "fuzz_$OBJETIVO"

TRABAJO="$RAIZ/$BUILD/fuzz/$OBJETIVO"
mkdir -p "$TRABAJO/corpus" "$TRABAJO/fallas"
tmp="$(mktemp -d "$( [ -w /dev/shm ] && echo /dev/shm || echo "${TMPDIR:-/tmp}")/erp-fuzz.XXXXXX")"
trap 'rm -rf "$tmp"' EXIT
mkdir -m 700 "$tmp/runtime"
export TMPDIR="$tmp" XDG_RUNTIME_DIR="$tmp/runtime" QT_QPA_PLATFORM=offscreen
# La memoria que pierde una biblioteca de afuera (no el programa) se calla con su nombre en sanitizers.supp.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_stack_use_after_return=1:allocator_may_return_null=0"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$RAIZ/scripts/sanitizers.supp"
# Las propiedades de las fallas anotadas y todavía sin corregir no terminan la corrida.
omitidas="$(grep -v -e '^#' -e '^$' tests/fuzz/pendientes/omitidas.txt | paste -sd, - || true)"
export ERP_FUZZ_OMITIR="${ERP_FUZZ_OMITIR:+$ERP_FUZZ_OMITIR,}$omitidas"

carpetas=("$RAIZ/tests/fuzz/corpus/$OBJETIVO")
[ -d "$RAIZ/tests/fuzz/hallazgos/$OBJETIVO" ] && carpetas+=("$RAIZ/tests/fuzz/hallazgos/$OBJETIVO")
for d in "$@"; do carpetas+=("$(cd "$d" && pwd)"); done

opciones=(-timeout=10 -rss_limit_mb=2048 -malloc_limit_mb=2048 -artifact_prefix="$TRABAJO/fallas/" -print_final_stats=1)
# El diccionario de cada objetivo (tests/fuzz/diccionarios): piezas que el fuzzer prueba enteras.
case "$OBJETIVO" in
  libro_xlsx|copia_extracto) diccionario=xlsx ;;
  respuestas_afip|respuesta_ingreso) diccionario=soap ;;
  noticias) diccionario=xml ;;
  *) diccionario="$OBJETIVO" ;;
esac
if [ -f "$RAIZ/tests/fuzz/diccionarios/$diccionario.dict" ]; then
  # libFuzzer toma un solo diccionario: el del objetivo con las piezas comunes de XML.
  cat "$RAIZ/tests/fuzz/diccionarios/$diccionario.dict" >"$tmp/diccionario"
  case "$diccionario" in xlsx|soap|diseno_reporte) cat "$RAIZ/tests/fuzz/diccionarios/xml.dict" >>"$tmp/diccionario" ;; esac
  opciones+=(-dict="$tmp/diccionario")
fi
# Los libros, las tablas y las ventanas son archivos enteros: entradas de hasta 64 kB.
case "$OBJETIVO" in
  libro_xlsx|libro_xls|copia_extracto|tabla_dbf|propiedades_ventana) opciones+=(-max_len=65536) ;;
  *) opciones+=(-max_len=16384) ;;
esac
programa="$RAIZ/$BUILD/tests/fuzz/objetivos/fuzz_$OBJETIVO"

marca="$tmp/inicio"
touch "$marca"
set +e
if [ "$SEGUNDOS" -eq 0 ]; then
  # Repetición: cada entrada una vez, sin buscar otras, cada una en su proceso (libFuzzer se detiene en
  # la primera que falla): todas corren, y las que fallan se listan con su motivo.
  entradas=()
  for d in "${carpetas[@]}"; do
    while IFS= read -r -d '' f; do entradas+=("$f"); done < <(find "$d" -type f -print0 | sort -z)
  done
  malas=()
  for f in "${entradas[@]}"; do
    salida="$tmp/salida"
    "$programa" "${opciones[@]}" -runs=1 "$f" >"$salida" 2>&1
    rc=$?
    [ "$rc" -eq 0 ] && continue
    # El motivo: la propiedad que no se cumplió (Fuzz::Falla), el informe de un sanitizador o de libFuzzer.
    motivo="$(grep -m1 -E '^==== |ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer|UndefinedBehaviorSanitizer)|runtime error:' "$salida" |
      sed -E 's/^==== //; s/^==[0-9]+==//; s/^[^ ]*: runtime error:/runtime error:/' || true)"
    [ -n "$motivo" ] || motivo="terminó con el código $rc"
    malas+=("$f: $motivo")
  done
  echo "${#entradas[@]} entradas de $OBJETIVO, $((${#entradas[@]} - ${#malas[@]})) sin falla."
  if [ "${#malas[@]}" -gt 0 ]; then
    echo
    echo "Entradas de $OBJETIVO que fallan (${#malas[@]}):"
    printf '  %s\n' "${malas[@]}"
    exit 1
  fi
  exit 0
else
  trabajos="${ERP_FUZZ_TRABAJOS:-1}"
  "$programa" "${opciones[@]}" -max_total_time="$SEGUNDOS" -fork="$trabajos" -ignore_crashes=1 -ignore_timeouts=1 \
    -ignore_ooms=1 "$TRABAJO/corpus" "${carpetas[@]}"
  codigo=$?
fi
set -e

fallas="$(find "$TRABAJO/fallas" -type f -newer "$marca" | sort)"
if [ -n "$fallas" ]; then
  echo
  echo "Fallas de $OBJETIVO (las entradas quedan en estas rutas):"
  sed 's/^/  /' <<<"$fallas"
  exit 1
fi
if [ "$codigo" -ne 0 ]; then
  echo "libFuzzer terminó con el código $codigo" >&2
  exit "$codigo"
fi
