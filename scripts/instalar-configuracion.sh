#!/usr/bin/env bash
# Escribe el archivo de valores de la instalación (sección [Instalacion]), del que el programa
# toma el motor, la clave de la conexión de la empresa, el acceso a la base de declaraciones, la
# clave maestra de supervisor, la clave de operaciones y la clave que sella los secretos
# guardados. La configuración de cada usuario no cambia estos valores. Idempotente: solo agrega
# las claves que falten y nunca cambia un valor ya escrito. Destino: $ERP_CONFIG_SISTEMA o el
# archivo de sistema de la aplicación (/etc/xdg/Solvana/ERP.ini).
#
# Ninguna clave viene fija: las que faltan se generan al azar, salvo que la instalación dé la suya
# en el entorno (ERP_CLAVE_CONEXION, ERP_CLAVE_DECLARACIONES, ERP_CLAVE_MAESTRA_SUPERVISOR,
# ERP_CLAVE_CERTIFICADO_CARTA_PORTE). Las claves nunca se muestran: se leen en el archivo.
#
# ClaveCertificadoCartaPorte es la contraseña de la clave privada propia de la empresa para el
# servicio web de cartas de porte (CartaPorteClavePrivada): el servicio no la conoce ni la fija.
# La generada sirve para cifrar una clave nueva; una clave que ya tiene su contraseña la lleva en
# ERP_CLAVE_CERTIFICADO_CARTA_PORTE o escrita en el archivo.
#
# El archivo guarda claves: lo leen solo root y los usuarios del programa (grupo $ERP_GRUPO, por
# omisión "erp"; permisos 640). Se agrega un usuario al grupo con `usermod -aG erp USUARIO`.
# Con ERP_GRUPO vacío no se toca ningún grupo y solo su dueño lo lee (permisos 600).
#
# Sin permiso para escribir el archivo lo dice y termina con error (código 1): no se escribió nada.
set -euo pipefail
destino="${ERP_CONFIG_SISTEMA:-/etc/xdg/Solvana/ERP.ini}"
grupo="${ERP_GRUPO-erp}"

# Una clave al azar de letras y números (la de la conexión va dentro de la cadena de conexión).
clave_al_azar() {
  local largo="$1" c=""
  while [ "${#c}" -lt "$largo" ]; do
    c+="$(head -c 64 /dev/urandom | base64 | tr -dc 'A-Za-z0-9')"
  done
  printf '%s' "${c:0:$largo}"
}

valores=(
  "Motor=SQLite"
  "ClaveConexion=${ERP_CLAVE_CONEXION:-$(clave_al_azar 24)}"
  "ServidorDeclaraciones="
  "UsuarioDeclaraciones=tribexa"
  "ClaveDeclaraciones=${ERP_CLAVE_DECLARACIONES:-$(clave_al_azar 24)}"
  "ClaveMaestraSupervisor=${ERP_CLAVE_MAESTRA_SUPERVISOR:-$(clave_al_azar 12)}"
  "ClaveSellado=$(head -c 32 /dev/urandom | base64 | tr -d '\n')"
  "ClaveOperaciones=$(head -c 24 /dev/urandom | base64 | tr -d '\n')"
  "ClaveCertificadoCartaPorte=${ERP_CLAVE_CERTIFICADO_CARTA_PORTE:-$(clave_al_azar 24)}"
)

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo -n"; fi

fallar() {
  echo "Error: no se pudo escribir $destino (valores de la instalación): $1. No se escribió nada." >&2
  exit 1
}

# Solo los usuarios del programa leen el archivo (también uno que ya estaba escrito).
proteger() {
  [ -f "$destino" ] || return 0
  if [ -n "$grupo" ] && { [ -z "$SUDO" ] || $SUDO true 2>/dev/null; }; then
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
  # Sin grupo (o sin permisos para cambiarlo: un archivo propio del usuario): solo su dueño lo lee.
  $SUDO chmod 600 "$destino" 2>/dev/null || chmod 600 "$destino" 2>/dev/null || true
}

faltan=()
for kv in "${valores[@]}"; do
  grep -q "^${kv%%=*}=" "$destino" 2>/dev/null || faltan+=("$kv")
done
if [ ${#faltan[@]} -eq 0 ]; then
  proteger
  exit 0
fi

carpeta="$(dirname "$destino")"
$SUDO mkdir -p "$carpeta" 2>/dev/null || fallar "no se puede crear la carpeta $carpeta"
if [ ! -f "$destino" ]; then
  [ -e "$destino" ] && fallar "ya existe y no es un archivo"
  (umask 077; printf '[Instalacion]\n' | $SUDO tee "$destino" >/dev/null 2>&1) || fallar "sin permiso de escritura"
fi
printf '%s\n' "${faltan[@]}" | $SUDO tee -a "$destino" >/dev/null 2>&1 || fallar "sin permiso de escritura"
proteger

# Lo que se generó se avisa por su nombre, nunca por su valor.
for kv in "${faltan[@]}"; do
  case "${kv%%=*}" in
    ClaveConexion)
      [ -n "${ERP_CLAVE_CONEXION:-}" ] ||
        echo "Aviso: se generó ClaveConexion en $destino; póngala también como clave del usuario del servidor de base de datos." >&2 ;;
    ClaveDeclaraciones)
      [ -n "${ERP_CLAVE_DECLARACIONES:-}" ] ||
        echo "Aviso: se generó ClaveDeclaraciones en $destino; póngala también como clave del usuario de la base de declaraciones." >&2 ;;
    ClaveMaestraSupervisor)
      [ -n "${ERP_CLAVE_MAESTRA_SUPERVISOR:-}" ] ||
        echo "Aviso: se generó ClaveMaestraSupervisor en $destino; léala ahí." >&2 ;;
    ClaveCertificadoCartaPorte)
      [ -n "${ERP_CLAVE_CERTIFICADO_CARTA_PORTE:-}" ] ||
        echo "Aviso: se generó ClaveCertificadoCartaPorte en $destino; cifre con ella la clave privada del servicio web de cartas de porte (CartaPorteClavePrivada), o escriba ahí la contraseña de la clave que ya tiene." >&2 ;;
  esac
done
