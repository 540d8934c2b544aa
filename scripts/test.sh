#!/usr/bin/env bash
# Instala lo que falte, compila y corre todas las pruebas: las de base de datos en SQLite y
# en un PostgreSQL temporal que este mismo script arranca y detiene. Al final muestra el tiempo
# de pared y de procesador de la compilación y de las pruebas (con el del servidor PostgreSQL).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
cd "$RAIZ"
BUILD_DIR="${ERP_BUILD_DIR:-build}"
# ERP_SANITIZE=1: todo compilado con AddressSanitizer y UndefinedBehaviorSanitizer en su propia
# carpeta (build-sanitize), y las pruebas en los dos motores con los sanitizadores deteniéndose en
# la primera falla. No corre en CI (tarda varias veces más). Un problema de una biblioteca de
# afuera (no del programa) se calla con su nombre en scripts/sanitizers.supp.
if [ "${ERP_SANITIZE:-}" = "1" ]; then
  BUILD_DIR="${ERP_BUILD_DIR:-build-sanitize}"
  export ERP_BUILD_DIR="$BUILD_DIR" ERP_CMAKE_ARGS="${ERP_CMAKE_ARGS:-} -DERP_SANITIZE=ON"
  export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=1:check_initialization_order=1"
  export UBSAN_OPTIONS="${UBSAN_OPTIONS:-}:print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="${LSAN_OPTIONS:-}:suppressions=$RAIZ/scripts/sanitizers.supp:print_suppressions=0"
fi

# Segundos de procesador de los procesos hijos terminados de este shell (usuario + sistema), en la
# variable nombrada. `times` tiene que correr en este shell: en una sustitución $(...) los hijos
# serían los de otro proceso.
procesador() {
  local f
  f="$(mktemp)"
  times >"$f"
  printf -v "$1" '%s' "$(awk 'NR == 2 { s = 0; for (i = 1; i <= 2; i++) { split($i, a, /[ms]/); s += a[1] * 60 + a[2] } printf "%.1f", s }' "$f")"
  rm -f "$f"
}
resta() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a - b }'; }
suma() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.1f", a + b }'; }

t0="$EPOCHREALTIME"; procesador c0
bash scripts/build.sh
# La repetición de los objetivos de fuzzing de erp_platform (tests/fuzz/ObjetivosPlataforma.cmake:
# los libros .xls y .xlsx, la copia del extracto, las tablas .dbf, las propiedades de las ventanas)
# con AddressSanitizer y UndefinedBehaviorSanitizer, en build-saneada: solo esa biblioteca
# instrumentada (-O1) y su repetición, un minuto y medio en dos núcleos sin caché. Ve lo que la
# repetición común no ve (una lectura fuera de lo que un lector tiene). Corre con todas las pruebas
# (sin argumentos para ctest) salvo con ERP_REPETICION_SANEADA=0 o ERP_SANITIZE=1 (que ya compila
# todo con los sanitizadores).
SANEADA_DIR="$RAIZ/${ERP_BUILD_SANEADA:-build-saneada}"
saneada=0
if [ $# -eq 0 ] && [ "${ERP_SANITIZE:-}" != "1" ] && [ "${ERP_REPETICION_SANEADA:-1}" != "0" ]; then
  saneada=1
  ERP_BUILD_DIR="$SANEADA_DIR" ERP_CMAKE_ARGS="-DERP_SANITIZE=ON" bash scripts/build.sh erp_fuzz_repeticion_plataforma
fi
t1="$EPOCHREALTIME"; procesador c1

# Carpeta temporal de la corrida: en memoria (/dev/shm) cuando hay lugar, si no en /tmp. Las
# pruebas, los procesos que lanzan y el servidor PostgreSQL escriben ahí; al terminar se borra
# entera, así no queda nada en la carpeta temporal del sistema.
elegir_base() {
  local b libre
  for b in ${ERP_TMP_PRUEBAS:-} /dev/shm "${TMPDIR:-/tmp}" /tmp; do
    [ -d "$b" ] && [ -w "$b" ] || continue
    libre="$(df -Pk "$b" 2>/dev/null | awk 'NR == 2 { print $4 }')"
    if [ -n "$libre" ] && [ "$libre" -ge $((2 * 1024 * 1024)) ]; then echo "$b"; return; fi
  done
  echo /tmp
}
base="$(elegir_base)"
tmp="$(mktemp -d "$base/erp-pruebas.XXXXXX")"
pgdir="$(mktemp -d "$base/erp-pg.XXXXXX")"
pg_cpu=0
detener() {
  bash "$RAIZ/scripts/pg-local.sh" stop "$pgdir"
  rm -rf "$tmp"
}
trap detener EXIT
mkdir -m 700 "$tmp/runtime"
export TMPDIR="$tmp" XDG_RUNTIME_DIR="$tmp/runtime"

codigo_saneada=0
if [ "$saneada" = "1" ]; then
  echo "Repetición de los objetivos de fuzzing de erp_platform con AddressSanitizer y UndefinedBehaviorSanitizer:"
  omitidas="$(grep -v -e '^#' -e '^$' "$RAIZ/tests/fuzz/pendientes/omitidas.txt" | paste -sd, - || true)"
  for o in $(sed -n 's/^set(ERP_FUZZ_PLATAFORMA \(.*\))$/\1/p' "$RAIZ/tests/fuzz/ObjetivosPlataforma.cmake"); do
    if ! ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:allocator_may_return_null=0" \
         UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" LSAN_OPTIONS="suppressions=$RAIZ/scripts/sanitizers.supp:print_suppressions=0" \
         ERP_FUZZ_OMITIR="$omitidas" QT_QPA_PLATFORM=offscreen \
         "$SANEADA_DIR/tests/fuzz/erp_fuzz_repeticion_plataforma" "$o" "$RAIZ/tests/fuzz/corpus/$o" "$RAIZ/tests/fuzz/hallazgos/$o" 2>"$tmp/saneada.txt"; then
      codigo_saneada=1
      echo "  $o: falla"
      tail -n 40 "$tmp/saneada.txt" | sed 's/^/    /'
    fi
  done
fi
t_saneada="$EPOCHREALTIME"

ERP_TEST_PG="$(bash "$RAIZ/scripts/pg-local.sh" start "$pgdir" pruebas)"
export ERP_TEST_PG
echo "PostgreSQL de prueba en $ERP_TEST_PG (carpeta temporal $base)"

cd "$BUILD_DIR"
set +e
# Cuántas pruebas corren a la vez; tests/RegistrarGrupos.cmake lo lee para contar los grupos de
# PostgreSQL.
ERP_PRUEBAS_TRABAJOS="${ERP_JOBS:-$(nproc)}"
export ERP_PRUEBAS_TRABAJOS
ctest --output-on-failure --timeout 600 -j "$ERP_PRUEBAS_TRABAJOS" "$@"
codigo=$?
set -e
pg_cpu="$(bash "$RAIZ/scripts/pg-local.sh" cpu "$pgdir")"
t2="$EPOCHREALTIME"; procesador c2

if [ "$codigo" -ne 0 ] && [ -f Testing/Temporary/LastTest.log ]; then
  echo
  echo "Casos que fallaron:"
  grep -a -h '^\[  FAILED  \] [^0-9]' Testing/Temporary/LastTest.log | sed -E 's/^\[  FAILED  \] //; s/ \([0-9]+ ms.*\)$//' | sort -u | sed 's/^/  /'
fi
if [ -f Testing/Temporary/LastTest.log ]; then
  omitidos="$(grep -a -h '^\[  SKIPPED \] [^0-9]' Testing/Temporary/LastTest.log | grep -v 'todos los casos omitidos' |
              sed -E 's/^\[  SKIPPED \] //; s/ \([0-9]+ ms.*\)$//' | sort -u)"
  if [ -n "$omitidos" ]; then
    echo
    echo "Casos omitidos (GTEST_SKIP):"
    sed 's/^/  /' <<<"$omitidos"
  fi
fi
echo
echo "Tiempos (segundos):"
echo "  compilación: pared $(resta "$t1" "$t0"), procesador $(resta "$c1" "$c0")"
if [ "$saneada" = "1" ]; then echo "  repetición saneada: pared $(resta "$t_saneada" "$t1")"; fi
echo "  pruebas:     pared $(resta "$t2" "$t1"), procesador $(suma "$(resta "$c2" "$c1")" "$pg_cpu")" \
     "(de ellos $pg_cpu del servidor PostgreSQL)"
if [ "$codigo_saneada" != "0" ]; then
  echo "La repetición saneada de los objetivos de fuzzing encontró fallas (arriba)."
  if [ "$codigo" -eq 0 ]; then codigo=1; fi
fi
exit "$codigo"
