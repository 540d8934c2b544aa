#!/usr/bin/env bash
# Controla la dirección de los #include: cada capa incluye solo las que están debajo de ella.
#   bibliotecas: platform < core < reports < módulos (todas las carpetas de negocio) < app
#   dentro de core: base < datos < sesion < ayudas < abm < principal
# Una inclusión hacia arriba se lista con archivo y línea y el script termina con código 1.
# Argumento opcional: la raíz de los fuentes (por omisión src/ de esta copia).
set -euo pipefail
SRC="${1:-$(cd "$(dirname "$0")/../src" && pwd)}"
cd "$SRC"

SALAS=(base datos sesion ayudas abm principal)

# Nivel de un archivo (ruta relativa a src/): bibliotecas de 10 en 10, salas del núcleo en medio.
nivel() {
    local ruta="$1" primera resto sala i
    primera="${ruta%%/*}"
    case "$primera" in
        platform) echo 0 ;;
        core)
            resto="${ruta#core/}"
            sala="${resto%%/*}"
            for i in "${!SALAS[@]}"; do
                if [ "${SALAS[$i]}" = "$sala" ]; then echo $((11 + i)); return; fi
            done
            echo 10 ;;   # un archivo suelto en core/ (no debería haber): el piso del núcleo
        reports) echo 20 ;;
        app) echo 40 ;;
        *.h | *.cpp) echo -1 ;;   # pch.h y otros de la raíz: fuera del control
        *) echo 30 ;;   # módulos de negocio: se llaman entre sí en los dos sentidos
    esac
}

fallas=0
while IFS= read -r -d '' archivo; do
    rel="${archivo#./}"
    propio=$(nivel "$rel")
    [ "$propio" -lt 0 ] && continue
    dir=$(dirname "$rel")
    while IFS=: read -r linea inc; do
        inc="${inc#*\"}"; inc="${inc%%\"*}"
        if [ -f "$dir/$inc" ]; then
            destino=$(realpath -m --relative-to=. "$dir/$inc")
        elif [ -f "$inc" ]; then
            destino="$inc"
        else
            continue   # Qt, sistema o generado
        fi
        otro=$(nivel "$destino")
        [ "$otro" -lt 0 ] && continue
        # Los módulos de negocio comparten nivel; entre salas o bibliotecas, solo hacia abajo.
        if [ "$otro" -gt "$propio" ]; then
            echo "inclusión hacia arriba: $rel:$linea incluye $destino"
            fallas=$((fallas + 1))
        fi
    done < <(grep -n '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$archivo" || true)
done < <(find . \( -name '*.h' -o -name '*.cpp' \) -print0)

if [ "$fallas" -gt 0 ]; then
    echo "$fallas inclusiones contra la dirección de las capas (ver docs/ARCHITECTURE.md)"
    exit 1
fi
echo "dirección de los #include: correcta"
