#!/usr/bin/env bash
# Las semillas de planillas de los objetivos libro_xlsx, copia_extracto y libro_xls, escritas por
# programas de planillas de verdad (paquetes de Debian que este script instala, y que CI no necesita):
# openpyxl escribe los libros de partida (planillas.py), LibreOffice Calc (sin pantalla) y Gnumeric
# (ssconvert) los vuelven a escribir como .xlsx y como .xls. Reemplaza en tests/fuzz/corpus las
# semillas con los mismos nombres.
#
#   bash tests/fuzz/semillas/planillas.sh
set -euo pipefail
RAIZ="$(cd "$(dirname "$0")/../../.." && pwd)"
cd "$RAIZ"
bash scripts/install-deps.sh libreoffice-calc-nogui gnumeric python3-openpyxl

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
mkdir -p "$tmp/perfil" "$tmp/libros"
# openpyxl es del Python de Debian (no del que esté primero en el PATH).
/usr/bin/python3 tests/fuzz/semillas/planillas.py "$tmp/libros"

# LibreOffice, con un perfil propio (nunca el del usuario) y el libro de partida abierto y guardado.
calc() {
  local filtro="$1" extension="$2" destino="$3"
  mkdir -p "$tmp/lo"
  soffice -env:UserInstallation="file://$tmp/perfil" --headless --convert-to "$extension:$filtro" --outdir "$tmp/lo" \
    "$tmp/libros/openpyxl.xlsx" >/dev/null
  mv "$tmp/lo/openpyxl.$extension" "$tmp/libros/$destino"
}
calc "Calc MS Excel 2007 XML" xlsx libreoffice.xlsx
calc "MS Excel 97" xls libreoffice.xls

# Gnumeric: .xlsx de 2010, .xls de Excel 97 (BIFF8) y de Excel 95 (BIFF7).
ssconvert -T Gnumeric_Excel:xlsx2 "$tmp/libros/openpyxl.xlsx" "$tmp/libros/gnumeric.xlsx" 2>/dev/null
ssconvert -T Gnumeric_Excel:excel_biff8 "$tmp/libros/openpyxl.xlsx" "$tmp/libros/gnumeric.xls" 2>/dev/null
ssconvert -T Gnumeric_Excel:excel_biff7 "$tmp/libros/openpyxl.xlsx" "$tmp/libros/gnumeric_biff7.xls" 2>/dev/null

corpus=tests/fuzz/corpus
for f in "$tmp"/libros/*.xlsx; do cp "$f" "$corpus/libro_xlsx/"; done
for f in openpyxl libreoffice gnumeric; do cp "$tmp/libros/$f.xlsx" "$corpus/copia_extracto/"; done
for f in "$tmp"/libros/*.xls; do cp "$f" "$corpus/libro_xls/"; done
echo "Semillas escritas:"
ls -l "$tmp"/libros
