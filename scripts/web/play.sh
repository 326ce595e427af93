#!/usr/bin/env bash
# Sets up and builds the browser version, then serves it on http://127.0.0.1:8080/ (open it in a browser).
#   scripts/web/play.sh [--port N]     this machine only
#   scripts/web/play.sh --lan [...]    also to phones on the same network, over HTTPS with a self-signed
#                                      certificate made on first use (the phone asks to accept it once)
set -euo pipefail
cd "$(dirname "$0")/../.."
lan=0
args=()
for a in "$@"; do
  if [ "$a" = --lan ]; then lan=1; else args+=("$a"); fi
done
scripts/setup.sh web
if ((lan)); then
  cert_dir="${PELORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pelora-web}/tls"
  mkdir -p "$cert_dir"
  if [ ! -f "$cert_dir/cert.pem" ]; then
    openssl req -x509 -newkey rsa:2048 -nodes -days 825 -subj "/CN=PeloraStory on $(hostname)" \
      -keyout "$cert_dir/key.pem" -out "$cert_dir/cert.pem" 2>/dev/null
  fi
  for ip in $(hostname -I 2>/dev/null); do echo "web: on a phone of this network open https://$ip:8443/"; done
  exec node web/serve.mjs --host 0.0.0.0 --port 8443 --tls "$cert_dir/cert.pem" "$cert_dir/key.pem" "${args[@]}"
fi
exec node web/serve.mjs "${args[@]}"
