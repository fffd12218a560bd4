#!/usr/bin/env bash
# Serves the built page on this machine only: http://127.0.0.1:PORT/
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
site="${1:-$root/build-web/site}"
port="${PORT:-8080}"

echo "Serving $site at http://127.0.0.1:$port/ (Ctrl+C stops)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$site"
