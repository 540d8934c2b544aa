#!/usr/bin/env bash
# Escribe el archivo de valores por omisión de la instalación (sección [Instalacion]), del que el
# almacén de configuración toma lo que el usuario no tiene guardado: el motor, la clave de la
# conexión de la empresa, el acceso a la base de declaraciones, la clave maestra de supervisor y
# la clave que sella los secretos guardados. Idempotente: solo agrega las claves que falten y
# nunca cambia un valor ya escrito. Destino: $ERP_CONFIG_SISTEMA o el archivo de sistema de la
# aplicación (/etc/xdg/Solvana/ERP.ini).
set -euo pipefail
destino="${ERP_CONFIG_SISTEMA:-/etc/xdg/Solvana/ERP.ini}"

valores=(
  "Motor=SQLite"
  "ClaveConexion=tranviaroja"
  "ServidorDeclaraciones="
  "UsuarioDeclaraciones=tribexa"
  "ClaveDeclaraciones=kel.8307.tmb2"
  "ClaveMaestraSupervisor=r58k"
)

faltan=()
for kv in "${valores[@]}"; do
  grep -q "^${kv%%=*}=" "$destino" 2>/dev/null || faltan+=("$kv")
done
grep -q "^ClaveSellado=" "$destino" 2>/dev/null || faltan+=("ClaveSellado=$(head -c 32 /dev/urandom | base64 | tr -d '\n')")
grep -q "^ClaveOperaciones=" "$destino" 2>/dev/null || faltan+=("ClaveOperaciones=$(head -c 24 /dev/urandom | base64 | tr -d '\n')")
[ ${#faltan[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo -n"; fi
{
  $SUDO mkdir -p "$(dirname "$destino")"
  if [ ! -f "$destino" ]; then printf '[Instalacion]\n' | $SUDO tee "$destino" >/dev/null; fi
  printf '%s\n' "${faltan[@]}" | $SUDO tee -a "$destino" >/dev/null
  $SUDO chmod 644 "$destino"
} 2>/dev/null || echo "Aviso: no se pudo escribir $destino (valores por omisión de la instalación)." >&2
