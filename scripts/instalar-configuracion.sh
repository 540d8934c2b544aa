#!/usr/bin/env bash
# Escribe el archivo de valores por omisión de la instalación (sección [Instalacion]), del que el
# almacén de configuración toma lo que el usuario no tiene guardado: la clave de la conexión de la
# empresa, el acceso a la base de declaraciones y la clave que sella los secretos guardados.
# Idempotente: no toca un archivo que ya existe. Destino: $ERP_CONFIG_SISTEMA o el archivo de
# sistema de la aplicación (/etc/xdg/Solvana/ERP.ini).
set -euo pipefail
destino="${ERP_CONFIG_SISTEMA:-/etc/xdg/Solvana/ERP.ini}"
[ -f "$destino" ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ] && [ ! -w "$(dirname "$destino")" ] && ! mkdir -p "$(dirname "$destino")" 2>/dev/null; then
  SUDO="sudo -n"
fi

clave_sellado="$(head -c 32 /dev/urandom | base64 | tr -d '\n')"
contenido="[Instalacion]
Motor=SQLite
ClaveConexion=tranviaroja
ServidorDeclaraciones=
UsuarioDeclaraciones=tribexa
ClaveDeclaraciones=kel.8307.tmb2
ClaveSellado=${clave_sellado}
"
if ! { $SUDO mkdir -p "$(dirname "$destino")" && printf '%s' "$contenido" | $SUDO tee "$destino" >/dev/null && $SUDO chmod 644 "$destino"; } 2>/dev/null; then
  echo "Aviso: no se pudo escribir $destino (valores por omisión de la instalación)." >&2
fi
