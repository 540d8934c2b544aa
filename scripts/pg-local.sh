#!/usr/bin/env bash
# PostgreSQL temporal para las pruebas: escucha solo en 127.0.0.1, en un puerto libre.
#   pg-local.sh start <carpeta>   -> imprime "127.0.0.1:<puerto>"
#   pg-local.sh stop <carpeta>
# PostgreSQL no corre como root: initdb y pg_ctl van con runuser -u postgres.
set -euo pipefail
accion="$1"; dir="$2"
bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n1)"
como_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$accion" in
  start)
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    puerto="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')"
    como_pg "$bin/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
    como_pg "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
      -o "-c listen_addresses=127.0.0.1 -p $puerto -k $dir -c max_connections=300 -c fsync=off -c full_page_writes=off -c synchronous_commit=off" \
      start >/dev/null
    echo "127.0.0.1:$puerto"
    ;;
  stop)
    como_pg "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
  *) echo "uso: $0 start|stop <carpeta>" >&2; exit 2 ;;
esac
