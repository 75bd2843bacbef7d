#!/usr/bin/env bash
# A Firebird 3 server of the tests' own, on loopback, as a shop's seats reach
# theirs: Debian's server program with a configuration, port, lock and
# temporary folders, security database and SYSDBA password of its own, all
# under one folder (build/fbserver unless given). No system service is used,
# started or changed.
#
#   scripts/test-server.sh start [folder] [owner-pid]
#       starts it and writes folder/server.env (location, password, data
#       folder; readable by its owner only) for the tests. With an owner
#       process, the server is stopped when that process ends, however it
#       ends.
#   scripts/test-server.sh stop [folder]
#
# The server opens databases only under folder/data.
set -euo pipefail
cd "$(dirname "$0")/.."

action="${1:-}"
dir="${2:-build/fbserver}"
owner="${3:-}"
mkdir -p "$dir"
dir=$(cd "$dir" && pwd)
root="$dir/root"
pidfile="$dir/server.pid"
server=/usr/sbin/firebird

# Is the process of the pid file the server of this folder? (A pid left
# behind may belong to another process by now: never stop that one.)
is_ours() {
  [ -n "$1" ] && { tr '\0' ' ' <"/proc/$1/cmdline"; } 2>/dev/null | grep -qF -- "$server -e $root "
}
our_server() {
  local pid
  pid=$(cat "$pidfile" 2>/dev/null) || return 1
  is_ours "$pid" && echo "$pid"
}

stop() {
  local pid
  if pid=$(our_server); then
    # The server does not always end on TERM; its databases are the tests'
    # throw-away copies, so it is not waited for long.
    kill -TERM "$pid" 2>/dev/null || true
    for _ in $(seq 10); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -KILL "$pid" 2>/dev/null || true
    while kill -0 "$pid" 2>/dev/null; do sleep 0.1; done
  fi
  rm -f "$pidfile" "$dir/server.env"
}

# The folder of Debian's engine, plug-ins and messages (multiarch path).
engine_dir() {
  local engine
  engine=$(dpkg -L firebird3.0-server-core | grep '/plugins/libEngine12.so$' | head -1)
  dirname "$(dirname "$engine")"
}

# Does some process listen on this TCP port? (Read from the kernel's table,
# so the check itself opens no connection.)
port_in_use() {
  local hex
  hex=$(printf ':%04X' "$1")
  awk -v p="$hex" '$4 == "0A" && substr($2, length($2) - 4) == p { found = 1 } END { exit !found }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null
}

start() {
  [ -x "$server" ] || { echo "Falta o servidor Firebird ($server): rode scripts/deps.sh" >&2; exit 1; }
  stop
  rm -rf "$root" "$dir/lock" "$dir/tmp" "$dir/data"
  mkdir -p "$root" "$dir/lock" "$dir/tmp" "$dir/data"
  chmod 700 "$dir"
  local fb
  fb=$(engine_dir)
  # the root folder: Debian's read-only parts linked, the configuration ours
  for f in "$fb"/*; do
    case "$(basename "$f")" in
      firebird.conf | databases.conf | fbtrace.conf) ;;
      *) ln -s "$f" "$root/" ;;
    esac
  done
  : >"$root/databases.conf"

  local password
  password=$(head -c 32 /dev/urandom | base64 | tr -dc 'A-Za-z0-9' | head -c 20)
  export FIREBIRD="$root" FIREBIRD_LOCK="$dir/lock" FIREBIRD_TMP="$dir/tmp"

  local attempt port pid
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 20000))
    port_in_use "$port" && continue
    cat >"$root/firebird.conf" <<EOF
RemoteServicePort = $port
RemoteBindAddress = 127.0.0.1
ServerMode = Super
SecurityDatabase = $root/security3.fdb
DatabaseAccess = Restrict $dir/data
TempDirectories = $dir/tmp
AuthServer = Srp
UserManager = Srp
EOF
    if [ ! -f "$root/security3.fdb" ]; then
      # opened in-process (no server yet) to set SYSDBA's password
      printf "create database '%s';\ncreate user SYSDBA password '%s' using plugin Srp;\ncommit;\n" \
        "$root/security3.fdb" "$password" | isql-fb -q >/dev/null
    fi
    "$server" -e "$root" -el "$dir/lock" </dev/null >"$dir/server.log" 2>&1 &
    pid=$!
    echo "$pid" >"$pidfile"
    for _ in $(seq 100); do
      if port_in_use "$port"; then
        break
      fi
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null && port_in_use "$port"; then
      (umask 077 && printf 'location=127.0.0.1/%s\npassword=%s\ndata=%s\n' "$port" "$password" "$dir/data" \
        >"$dir/server.env")
      if [ -n "$owner" ]; then
        # stops the server when its owner is gone, even killed outright
        (
          trap '' INT TERM HUP
          while kill -0 "$owner" 2>/dev/null && is_ours "$pid"; do sleep 1; done
          if is_ours "$pid"; then kill -KILL "$pid" 2>/dev/null || true; fi
        ) </dev/null >/dev/null 2>&1 &
      fi
      return 0
    fi
    stop
  done
  echo "O servidor Firebird de teste não iniciou; ver $dir/server.log" >&2
  exit 1
}

case "$action" in
  start) start ;;
  stop) stop ;;
  *)
    echo "uso: $0 start|stop [pasta] [processo-dono]" >&2
    exit 2
    ;;
esac
