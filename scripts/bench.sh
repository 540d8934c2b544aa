#!/usr/bin/env bash
# Compila los benchmarks en Release (carpeta build-bench/, o ERP_BENCH_DIR) y corre el del acceso a
# datos sobre SQLite y sobre un PostgreSQL temporal que este mismo script arranca y detiene (durable,
# como un servidor en producción: fsync y confirmación sincrónica); después, la demanda promedio, la
# estadística de ventas de un año, el balance de sumas y saldos en pesos y en dólares y las
# declaraciones de granos C14 y C15 sobre 1.000.000 de renglones y de cartas (ERP_BENCH_SIN_LIBROS=1
# los saltea), la primera pantalla del resumen de cuenta corriente con 100.000 y con 400.000 filas de
# la parte, de toda su historia y de su último mes, en la ventana ya consultada y en una recién
# abierta (ERP_BENCH_SIN_CTACTE=1 la saltea), y con un diario de 1.000.000 de renglones contra uno
# vacío un comprobante de caja de 50 renglones y el arranque, dentro de un proceso caliente y como
# proceso entero (ERP_BENCH_SIN_DIARIO=1 los saltea). Al final, cada cifra que espera un usuario en
# una línea, junto a su referencia y su meta (scripts/bench_resumen.py).
#
# ERP_BENCH_DIEZ_MILLONES=1: el balance, la primera pantalla del resumen de cuenta corriente, el
# comprobante de caja y el arranque corren además con 10.000.000 de renglones (del diario; de la
# cuenta corriente en el resumen), con sus metas en el resumen.
# ERP_BENCH_CACHE=<carpeta> (fuera del repositorio): las empresas generadas se guardan ahí y la
# corrida siguiente las toma en lugar de generarlas de nuevo (bench/EmpresaGuardada.h); el
# PostgreSQL del benchmark vive entonces en <carpeta>/pg entre corridas (durable igual).
#
# Los argumentos pasan a bench_datos (por ejemplo --benchmark_filter=Lectura o --sin_memoria).
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/.." && pwd)"
cd "$RAIZ"
export ERP_BUILD_DIR="${ERP_BENCH_DIR:-build-bench}"
ERP_CMAKE_ARGS="-DCMAKE_BUILD_TYPE=Release -DERP_BUILD_BENCH=ON" bash scripts/build.sh bench_datos bench_ctacte bench_demanda \
  bench_estadisticas_ventas bench_caja bench_arranque bench_balance bench_declaraciones_granos bench_precios_proveedor

tamanos="1000000"
[ -n "${ERP_BENCH_DIEZ_MILLONES:-}" ] && tamanos="1000000 10000000"
if [ -n "${ERP_BENCH_CACHE:-}" ]; then
  mkdir -p "$ERP_BENCH_CACHE"
  export ERP_BENCH_CACHE="$(cd "$ERP_BENCH_CACHE" && pwd)"
  pgdir="$ERP_BENCH_CACHE/pg"
  detener() { bash "$RAIZ/scripts/pg-local.sh" pause "$pgdir"; }
else
  pgdir="$(mktemp -d /tmp/erp-pg.XXXXXX)"
  detener() { bash "$RAIZ/scripts/pg-local.sh" stop "$pgdir"; }
fi
trap detener EXIT
ERP_TEST_PG="$(bash "$RAIZ/scripts/pg-local.sh" start "$pgdir" durable)"
export ERP_TEST_PG
# Los resultados de cada benchmark (JSON) para el resumen del final.
resultados="$(mktemp -d /tmp/erp-bench.XXXXXX)"
json() { echo "--benchmark_out=$resultados/$1.json" "--benchmark_out_format=json"; }
# El sufijo de los resultados de un tamaño: nada el de siempre, "_10000000" el grande.
sufijo() { [ "$1" = 1000000 ] && echo "" || echo "_$1"; }
carga() { cut -d' ' -f1-3 /proc/loadavg; }
echo "PostgreSQL del benchmark en $ERP_TEST_PG; carga de la máquina: $(carga)"
"$ERP_BUILD_DIR/bench/bench_datos" "$@"
# La demanda promedio de los artículos (meta: 5 s en SQLite).
"$ERP_BUILD_DIR/bench/bench_demanda"
# La estadística de ventas de un año sobre 1.000.000 de renglones (metas: 1,3 veces el SQL pelado de
# las mismas filas y 3 s en SQLite).
"$ERP_BUILD_DIR/bench/bench_estadisticas_ventas" $(json estadisticas)
if [ -z "${ERP_BENCH_SIN_LIBROS:-}" ]; then
  for n in $tamanos; do
    # Metas: el balance en pesos en 1,2 veces la suma pelada por cuenta; en dólares, en PostgreSQL 1,2
    # veces el SQL pelado de las mismas filas en dólares y en SQLite 1,5 veces la suma en pesos.
    echo "balance de sumas y saldos, $n renglones; carga: $(carga)"
    "$ERP_BUILD_DIR/bench/bench_balance" --renglones="$n" $(json "balance$(sufijo "$n")") 2>/dev/null
  done
  # Meta: cada declaración en 2 veces la suma pelada del mes, y ninguna de diez vueltas en más de 2 veces su mediana.
  echo "declaraciones de granos C14 y C15, 1.000.000 de cartas; carga: $(carga)"
  "$ERP_BUILD_DIR/bench/bench_declaraciones_granos" --renglones=1000000 $(json declaraciones) 2>/dev/null
fi
if [ -z "${ERP_BENCH_SIN_CTACTE:-}" ]; then
  for n in $tamanos; do
    for parte in 100000 400000; do
      echo "resumen de cuenta corriente, primera pantalla, $n filas, $parte de la parte; carga: $(carga)"
      "$ERP_BUILD_DIR/bench/bench_ctacte" --renglones="$n" --parte="$parte" --benchmark_filter='LecturaCtaCte/./[4678]/' \
        $(json "ctacte_$parte$(sufijo "$n")") 2>/dev/null
    done
  done
fi
if [ -z "${ERP_BENCH_SIN_DIARIO:-}" ]; then
  for n in $tamanos; do
    # Meta: el comprobante con el diario lleno en no más de 1,2 veces su tiempo con el diario vacío.
    echo "comprobante de caja de 50 renglones, diario vacío y de $n; carga: $(carga)"
    "$ERP_BUILD_DIR/bench/bench_caja" --renglones="$n" $(json "caja$(sufijo "$n")") 2>/dev/null
    # Meta: 0,3 s desde el fin de la presentación hasta la ventana principal (SQLite).
    echo "arranque, proceso caliente y proceso entero, diario vacío y de $n; carga: $(carga)"
    "$ERP_BUILD_DIR/bench/bench_arranque" --renglones="$n" $(json "arranque$(sufijo "$n")") 2>/dev/null
  done
fi
if [ -z "${ERP_BENCH_SIN_PRECIOS:-}" ]; then
  # Meta: la carga "Precios" en 3 veces su referencia pelada (el mismo libro y las mismas sentencias).
  echo "carga Precios, 100.000 filas de un proveedor, 1.000 del catálogo; carga: $(carga)"
  "$ERP_BUILD_DIR/bench/bench_precios_proveedor" $(json precios_proveedor) 2>/dev/null
fi
echo "carga de la máquina al terminar: $(carga)"
python3 "$RAIZ/scripts/bench_resumen.py" "$resultados"
rm -rf "$resultados"
