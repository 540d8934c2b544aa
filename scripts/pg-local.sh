#!/usr/bin/env bash
# PostgreSQL temporal para las pruebas: escucha solo en 127.0.0.1, en un puerto libre.
#   pg-local.sh start <carpeta> [pruebas|durable]  -> imprime "127.0.0.1:<puerto>"
#     pruebas: sin fsync y con las juntas en el orden escrito (las pruebas);
#     durable: fsync, páginas completas y confirmación sincrónica como un servidor en producción
#     (las mediciones de scripts/bench.sh); sin modo, sin fsync.
#   pg-local.sh stop <carpeta>
#   pg-local.sh pause <carpeta>   -> lo detiene y deja sus datos (un start sobre la carpeta lo retoma)
#   pg-local.sh cpu <carpeta>     -> segundos de procesador del servidor hasta ahora (todos sus procesos)
# PostgreSQL no corre como root: initdb y pg_ctl van con runuser -u postgres.
set -euo pipefail
accion="$1"; dir="$2"; modo="${3:-}"
bin="$(ls -d /usr/lib/postgresql/*/bin | sort -V | tail -n1)"
como_pg() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}
case "$accion" in
  start)
    mkdir -p "$dir"
    [ "$(id -u)" -eq 0 ] && chown postgres:postgres "$dir"
    puerto="$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1]); s.close()')"
    # Una carpeta que ya tiene su servidor (pause) lo retoma con sus bases.
    [ -f "$dir/data/PG_VERSION" ] || como_pg "$bin/initdb" -D "$dir/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 >"$dir/initdb.log" 2>&1
    opciones="-c listen_addresses=127.0.0.1 -p $puerto -k $dir -c max_connections=300"
    if [ "$modo" = durable ]; then
      opciones="$opciones -c fsync=on -c full_page_writes=on -c synchronous_commit=on"
    else
      opciones="$opciones -c fsync=off -c full_page_writes=off -c synchronous_commit=off"
    fi
    if [ "$modo" = pruebas ]; then
      # Las pruebas (no las mediciones de scripts/bench.sh): cada caso abre sesiones nuevas sobre
      # tablas casi vacías y el servidor planifica de cero cada consulta; buscar el mejor orden de
      # las juntas le costaba más que correrlas. Las juntas van en el orden escrito, sin JIT.
      opciones="$opciones -c join_collapse_limit=1 -c from_collapse_limit=1 -c jit=off"
    fi
    como_pg "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w -o "$opciones" start >/dev/null
    echo "127.0.0.1:$puerto"
    ;;
  cpu)
    # El servidor no es hijo de quien lo arrancó: su tiempo no entra en el de ese shell. Se suma
    # el del postmaster, el de sus procesos terminados (las sesiones) y el de los que siguen vivos.
    pm="$(head -n1 "$dir/data/postmaster.pid" 2>/dev/null || true)"
    if [ -z "$pm" ] || [ ! -r "/proc/$pm/stat" ]; then echo 0; exit 0; fi
    for p in $pm $(pgrep -P "$pm" || true); do
      # Campos 14 a 17 de stat: usuario, sistema, hijos terminados (usuario, sistema). El nombre
      # del proceso va entre paréntesis y puede tener espacios: se cuenta desde el último ")".
      sed -E 's/^.*\) //' "/proc/$p/stat" 2>/dev/null | awk -v pm="$([ "$p" = "$pm" ] && echo 1 || echo 0)" \
        '{ t = $12 + $13; if (pm) t += $14 + $15; print t }'
    done | awk -v hz="$(getconf CLK_TCK)" '{ s += $1 } END { printf "%.1f\n", s / hz }'
    ;;
  stop)
    como_pg "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    rm -rf "$dir"
    ;;
  pause)
    como_pg "$bin/pg_ctl" -D "$dir/data" -m fast -w stop >/dev/null 2>&1 || true
    ;;
  *) echo "uso: $0 start|stop|pause|cpu <carpeta> [pruebas|durable]" >&2; exit 2 ;;
esac
