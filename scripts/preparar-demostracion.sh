#!/usr/bin/env bash
# Primer inicio en una máquina nueva: cuando el almacén de configuración del usuario todavía no
# tiene el servidor de la sección "Rutas", lo apunta a la empresa de demostración ("DEMO") sobre
# SQLite en la carpeta de datos del programa y guarda la clave de demostración de ADMIN. El
# programa crea las bases de demostración con sus datos al abrirlas por primera vez y, por ser
# "DEMO", ingresa solo como ADMIN. Nunca cambia una configuración ya escrita.
set -euo pipefail
config="${ERP_CONFIG:-${XDG_CONFIG_HOME:-$HOME/.config}/Solvana/ERP.ini}"
datos="${ERP_DATOS:-${XDG_DATA_HOME:-$HOME/.local/share}/Solvana/ERP}"

if [ -f "$config" ] && awk '/^\[/{s=($0=="[Rutas]")} s && /^Server=./{f=1} END{exit !f}' "$config"; then
  exit 0
fi
if [ -f "$config" ] && grep -q '^\[Rutas\]' "$config"; then
  # Una configuración a medio hacer: la completa la ventana de ubicación de la base.
  exit 0
fi
mkdir -p "$(dirname "$config")" "$datos"
{
  [ -s "$config" ] && echo
  printf '[Rutas]\n'
  printf 'Server=%s\n' "$datos"
  printf 'DataBase=DEMO\n'
  printf 'User=demo\n'
  printf 'DataBaseContabilidad=DEMO\n'
  printf 'DataBaseSistema=DEMOSEGURIDAD\n'
  printf 'Skin=Solvana\n'
  if ! grep -q '^\[Regional\]' "$config" 2>/dev/null; then
    # La configuración regional del programa ya en los formatos que usa: no hay nada que avisar.
    printf '\n[Regional]\nFechaCorta=dd/MM/yyyy\nSimboloDecimal=.\nSeparadorMiles=","\nMonedaDecimal=.\nMonedaMiles=","\n'
  fi
  if ! grep -q '^\[Instalacion\]' "$config" 2>/dev/null; then
    printf '\n[Instalacion]\nClaveDemostracion=demo\n'
  fi
} >> "$config"
echo "Configuración de demostración escrita en $config (base DEMO en $datos)."
