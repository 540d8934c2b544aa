#!/usr/bin/env bash
# Controla la dirección de los #include: cada capa incluye solo las que están debajo de ella.
#   bibliotecas: platform < core < reports < módulos de negocio < modulos (la carga) < app
#   dentro de core: base < datos < sesion < ayudas < abm < principal
#   módulos de negocio, de abajo hacia arriba (MODULOS, más abajo; docs/ARCHITECTURE.md, "Orden de
#   los módulos"): cada uno incluye solo los de abajo y a sí mismo, así ningún par se incluye
#   mutuamente. Una carpeta de src/ que no está en ninguna lista es un error: un módulo nuevo toma
#   su lugar en el orden.
# Una inclusión hacia arriba se lista con archivo y línea y el script termina con código 1.
# Argumento opcional: la raíz de los fuentes (por omisión src/ de esta copia).
# Una sola pasada: un grep sobre todos los fuentes y un awk que resuelve cada inclusión contra la
# lista de archivos (sin un proceso por archivo ni por línea).
set -euo pipefail
SRC="${1:-$(cd "$(dirname "$0")/../src" && pwd)}"
cd "$SRC"

# Los módulos de negocio de abajo hacia arriba (docs/ARCHITECTURE.md, "Orden de los módulos").
MODULOS="clients ledger masters accounts cheques treasury vat invoicing collections articles closing balances sales grain tools"

# La lista de todos los archivos (para saber si una inclusión nombra uno de los nuestros), una
# línea vacía y después las inclusiones entre comillas de los fuentes ("archivo:línea:texto").
{
    find . -type f | sed 's|^\./||'
    echo
    find . \( -name '*.h' -o -name '*.cpp' \) -print0 | sed -z 's|^\./||' |
        xargs -0 -r grep -H -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' || true
} | awk -v MODULOS="$MODULOS" '
    BEGIN {
        split("base datos sesion ayudas abm principal", SALAS, " ")
        for (i = 1; i in SALAS; i++) NIVEL_SALA[SALAS[i]] = 10 + i
        split(MODULOS, ORDEN, " ")
        for (i = 1; i in ORDEN; i++) NIVEL_MODULO[ORDEN[i]] = 100 + i
        lista = 1
    }
    # Nivel de un archivo (ruta relativa a src/): bibliotecas de 10 en 10, salas del núcleo en medio.
    function nivel(ruta,    n, partes, sala) {
        n = split(ruta, partes, "/")
        if (n == 1) return (ruta ~ /\.(h|cpp)$/) ? -1 : 30   # pch.h y otros de la raíz: fuera del control
        if (partes[1] == "platform") return 0
        if (partes[1] == "core") {
            sala = (n > 2) ? partes[2] : ""
            return (sala in NIVEL_SALA) ? NIVEL_SALA[sala] : 10   # un archivo suelto en core/: el piso del núcleo
        }
        if (partes[1] == "reports") return 20
        if (partes[1] in NIVEL_MODULO) return NIVEL_MODULO[partes[1]]
        if (partes[1] == "modulos") return 200
        if (partes[1] == "app") return 300
        if (!(partes[1] in SIN_ORDEN)) {
            SIN_ORDEN[partes[1]] = 1
            print "carpeta fuera del orden de los módulos: " partes[1]
            fallas++
        }
        return -1
    }
    # "a/b/../c/./d.h" -> "a/c/d.h"
    function normalizar(ruta,    n, partes, pila, k, i, r) {
        n = split(ruta, partes, "/")
        k = 0
        for (i = 1; i <= n; i++) {
            if (partes[i] == "" || partes[i] == ".") continue
            if (partes[i] == ".." && k > 0 && pila[k] != "..") { k--; continue }
            pila[++k] = partes[i]
        }
        r = ""
        for (i = 1; i <= k; i++) r = r (i > 1 ? "/" : "") pila[i]
        return r
    }
    lista && $0 == "" { lista = 0; next }
    lista { EXISTE[$0] = 1; next }
    {
        archivo = $0; sub(/:.*/, "", archivo)
        resto = substr($0, length(archivo) + 2)
        linea = resto; sub(/:.*/, "", linea)
        inc = substr(resto, length(linea) + 2)
        sub(/^[^"]*"/, "", inc); sub(/".*/, "", inc)
        propio = nivel(archivo)
        if (propio < 0) next
        dir = archivo; if (!sub(/\/[^\/]*$/, "", dir)) dir = "."
        destino = normalizar(dir "/" inc)
        if (!(destino in EXISTE)) {
            if (inc in EXISTE) destino = inc
            else next   # Qt, sistema o generado
        }
        otro = nivel(destino)
        if (otro < 0) next
        # Entre salas, bibliotecas y módulos de negocio, solo hacia abajo (o dentro de la misma).
        if (otro > propio) {
            print "inclusión hacia arriba: " archivo ":" linea " incluye " destino
            fallas++
        }
    }
    END {
        if (fallas > 0) {
            print fallas " inclusiones contra la dirección de las capas o el orden de los módulos (ver docs/ARCHITECTURE.md)"
            exit 1
        }
        print "dirección de los #include: correcta"
    }
'
