#!/usr/bin/env bash
# The Debian packages as an administrator gets them: packed by CPack from the build, unpacked
# with dpkg-deb into a temporary root, and the server and the client started from there.
#   tests/paket/paket.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
tmp=$(mktemp -d /tmp/varnel-paket.XXXXXX)
sunucu=""
istemci=""
cleanup() {
  [ -n "$istemci" ] && kill "$istemci" 2>/dev/null || true
  [ -n "$sunucu" ] && kill "$sunucu" 2>/dev/null || true
  rm -rf "$tmp"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$tmp/paketler" >"$tmp/cpack.log" 2>&1) || { cat "$tmp/cpack.log"; fail "cpack"; }
sunucu_deb=$(ls "$tmp"/paketler/varnelb2b-server_*.deb)
istemci_deb=$(ls "$tmp"/paketler/varnelb2b_*.deb)

# Versions from the project, dependencies computed from the programs' libraries.
surum=$(sed -n 's/^project(VarnelB2B VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../../CMakeLists.txt")
[ "$(dpkg-deb -f "$istemci_deb" Version)" = "$surum" ] || fail "client version"
[ "$(dpkg-deb -f "$sunucu_deb" Version)" = "$surum" ] || fail "server version"
dpkg-deb -f "$istemci_deb" Depends | grep -q 'libqt6widgets6' || fail "client dependencies"
dpkg-deb -f "$istemci_deb" Depends | grep -q 'qt6-translations-l10n' || fail "client translations"
dpkg-deb -f "$sunucu_deb" Depends | grep -q 'libsodium' || fail "server dependencies"
dpkg-deb -e "$sunucu_deb" "$tmp/kontrol"
grep -q 'adduser --system' "$tmp/kontrol/postinst" || fail "server user"
grep -qx '/etc/varnelb2b/varnelb2b-server.conf' "$tmp/kontrol/conffiles" || fail "conffiles"

kok="$tmp/kok"
dpkg-deb -x "$sunucu_deb" "$kok"
dpkg-deb -x "$istemci_deb" "$kok"
birim="$kok/lib/systemd/system/varnelb2b-server.service"
for satir in 'User=varnelb2b' 'NoNewPrivileges=yes' 'ProtectSystem=strict' \
             'ReadWritePaths=/var/lib/varnelb2b' 'PrivateTmp=yes' 'ProtectHome=yes' \
             'Restart=on-failure'; do
  grep -qx "$satir" "$birim" || fail "service: $satir"
done
test -f "$kok/usr/share/applications/varnelb2b.desktop" || fail ".desktop"
for boy in 16 24 32 48 64 128 256; do
  test -s "$kok/usr/share/icons/hicolor/${boy}x${boy}/apps/varnelb2b.png" || fail "icon $boy"
done
test -f "$kok/usr/share/doc/varnelb2b-server/copyright" || fail "copyright"

export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$tmp/xdg" HOME="$tmp/ev"
mkdir -m 700 -p "$XDG_RUNTIME_DIR" "$HOME"
"$kok/usr/bin/varnelb2b-server" --version | grep -qx "varnelb2b-server $surum" || fail "server --version"
"$kok/usr/bin/varnelb2b" --version | grep -qx "varnelb2b $surum" || fail "client --version"

# The server from the package's own configuration, with this test's database and a free port.
db="sqlite:$tmp/varnel.db"
"$kok/usr/bin/varnelb2b-server" init --db "$db" --demo --items 50 >/dev/null
sed "s|^db = .*|db = $db|; s|^port = .*|port = 0|" \
    "$kok/etc/varnelb2b/varnelb2b-server.conf" >"$tmp/sunucu.conf"
"$kok/usr/bin/varnelb2b-server" serve --config "$tmp/sunucu.conf" >"$tmp/sunucu.out" 2>"$tmp/sunucu.err" &
sunucu=$!
port=""
for _ in $(seq 100); do
  port=$(sed -n 's/^listening on 127\.0\.0\.1:\([0-9]*\).*/\1/p' "$tmp/sunucu.out")
  [ -n "$port" ] && break
  kill -0 "$sunucu" 2>/dev/null || { cat "$tmp/sunucu.err"; fail "server ended"; }
  sleep 0.1
done
[ -n "$port" ] || fail "server does not listen"
[ "$(curl -s "http://127.0.0.1:$port/health")" = "ok" ] || fail "/health"

# The client from the package against it: it comes up with its login and stays up.
QTWEBENGINE_DISABLE_SANDBOX=1 "$kok/usr/bin/varnelb2b" --sunucu "127.0.0.1:$port" \
  >"$tmp/istemci.out" 2>&1 &
istemci=$!
sleep 3
kill -0 "$istemci" 2>/dev/null || { cat "$tmp/istemci.out"; fail "client ended"; }
echo "packages: $(basename "$sunucu_deb") $(basename "$istemci_deb"): unpacked, server and client started"
