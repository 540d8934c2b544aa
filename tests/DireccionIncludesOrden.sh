#!/usr/bin/env bash
# Controla al control del orden de los módulos (scripts/direccion-includes.sh) con una copia chica de
# src/ en una carpeta temporal: una inclusión hacia abajo pasa; una hacia un módulo de arriba, un par
# que se incluye mutuamente o una carpeta fuera del orden fallan y se nombran.
set -uo pipefail
CONTROL="$1"
T=$(mktemp -d)
trap 'rm -rf "$T"' EXIT
fallas=0

# Arma la copia: cada argumento "archivo:inclusión" (inclusión vacía = archivo sin inclusiones).
armar() {
    rm -rf "$T/src"
    local par archivo inc
    for par in "$@"; do
        archivo="${par%%:*}"
        inc="${par#*:}"
        mkdir -p "$T/src/$(dirname "$archivo")"
        touch "$T/src/$archivo"
        [ -n "$inc" ] && echo "#include \"$inc\"" >>"$T/src/$archivo"
    done
    return 0
}

# esperar <código> <texto que la salida debe tener> <caso>
esperar() {
    local salida rc
    salida=$(bash "$CONTROL" "$T/src" 2>&1)
    rc=$?
    if [ "$rc" != "$1" ] || ! grep -qF -- "$2" <<<"$salida"; then
        echo "FALLA ($3): código $rc, salida:"
        echo "$salida"
        fallas=$((fallas + 1))
    fi
}

armar "ledger/basCtaCte.h:" "ledger/basCtaCte.cpp:ledger/basCtaCte.h" "accounts/clsCtaCte.cpp:ledger/basCtaCte.h" \
      "treasury/clsCajas.cpp:accounts/clsCtaCte.h" "accounts/clsCtaCte.h:core/base/Importe.h" "core/base/Importe.h:"
esperar 0 "correcta" "hacia abajo"

armar "ledger/basCtaCte.h:" "accounts/clsCtaCte.h:" "ledger/clsBienesUso.cpp:accounts/clsCtaCte.h"
esperar 1 "ledger/clsBienesUso.cpp:1 incluye accounts/clsCtaCte.h" "un módulo de arriba"

armar "treasury/clsCajas.h:" "collections/Cobranza.h:" "treasury/clsCajas.cpp:collections/Cobranza.h" \
      "collections/Cobranza.cpp:treasury/clsCajas.h"
esperar 1 "treasury/clsCajas.cpp:1 incluye collections/Cobranza.h" "un par mutuo"

armar "ledger/a.h:" "nuevo/b.cpp:ledger/a.h"
esperar 1 "carpeta fuera del orden de los módulos: nuevo" "carpeta nueva"

armar "reports/r.h:" "core/base/c.cpp:reports/r.h"
esperar 1 "core/base/c.cpp:1 incluye reports/r.h" "las bibliotecas siguen igual"

[ "$fallas" = 0 ] && echo "el control del orden de los módulos: correcto"
exit $((fallas > 0))
