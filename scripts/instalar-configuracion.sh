#!/usr/bin/env bash
# Escribe el archivo de valores de la instalación (sección [Instalacion]), del que el programa
# toma el motor, la clave de la conexión de la empresa, el acceso a la base de declaraciones, la
# clave maestra de supervisor, la clave de operaciones y la clave que sella los secretos
# guardados. La configuración de cada usuario no cambia estos valores. Idempotente: solo agrega
# las claves que falten y nunca cambia un valor ya escrito. Destino: $ERP_CONFIG_SISTEMA o el
# archivo de sistema de la aplicación (/etc/xdg/Solvana/ERP.ini).
#
# El archivo guarda claves: lo leen solo root y los usuarios del programa (grupo $ERP_GRUPO, por
# omisión "erp"; permisos 640). Se agrega un usuario al grupo con `usermod -aG erp USUARIO`.
set -euo pipefail
destino="${ERP_CONFIG_SISTEMA:-/etc/xdg/Solvana/ERP.ini}"
grupo="${ERP_GRUPO:-erp}"

valores=(
  "Motor=SQLite"
  "ClaveConexion=tranviaroja"
  "ServidorDeclaraciones="
  "UsuarioDeclaraciones=tribexa"
  "ClaveDeclaraciones=kel.8307.tmb2"
  "ClaveMaestraSupervisor=r58k"
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo -n"; fi

# Solo los usuarios del programa leen el archivo (también uno que ya estaba escrito).
proteger() {
  [ -f "$destino" ] || return 0
  if [ -z "$SUDO" ] || $SUDO true 2>/dev/null; then
    getent group "$grupo" >/dev/null 2>&1 || $SUDO groupadd --system "$grupo" 2>/dev/null || true
    if getent group "$grupo" >/dev/null 2>&1 && $SUDO chgrp "$grupo" "$destino" 2>/dev/null; then
      $SUDO chmod 640 "$destino"
      if [ -n "$SUDO" ] && ! id -nG | tr ' ' '\n' | grep -qx "$grupo"; then
        $SUDO usermod -aG "$grupo" "$(id -un)" 2>/dev/null &&
          echo "Se agregó $(id -un) al grupo $grupo (lee los valores de la instalación desde su próxima sesión)." >&2
      fi
      return 0
    fi
  fi
  # Sin permisos para cambiar el grupo (un archivo propio del usuario): solo su dueño lo lee.
  chmod 600 "$destino" 2>/dev/null || true
}

faltan=()
for kv in "${valores[@]}"; do
  grep -q "^${kv%%=*}=" "$destino" 2>/dev/null || faltan+=("$kv")
done
grep -q "^ClaveSellado=" "$destino" 2>/dev/null || faltan+=("ClaveSellado=$(head -c 32 /dev/urandom | base64 | tr -d '\n')")
grep -q "^ClaveOperaciones=" "$destino" 2>/dev/null || faltan+=("ClaveOperaciones=$(head -c 24 /dev/urandom | base64 | tr -d '\n')")
if [ ${#faltan[@]} -eq 0 ]; then
  proteger
  exit 0
fi

{
  $SUDO mkdir -p "$(dirname "$destino")"
  if [ ! -f "$destino" ]; then
    (umask 077; printf '[Instalacion]\n' | $SUDO tee "$destino" >/dev/null)
  fi
  printf '%s\n' "${faltan[@]}" | $SUDO tee -a "$destino" >/dev/null
  proteger
} 2>/dev/null || { echo "Aviso: no se pudo escribir $destino (valores de la instalación)." >&2; exit 0; }

for kv in "${faltan[@]}"; do
  case "${kv%%=*}" in
    ClaveConexion|ClaveDeclaraciones)
      echo "Aviso: ${kv%%=*} quedó con su valor por omisión en $destino; cámbiela ahí y en el usuario del servidor de base de datos." >&2 ;;
    ClaveMaestraSupervisor)
      echo "Aviso: ClaveMaestraSupervisor quedó con su valor por omisión en $destino; cámbiela ahí." >&2 ;;
  esac
done
