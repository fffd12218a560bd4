#!/usr/bin/env bash
# Makes sure node and npm are there (Debian's packages when missing), then
# installs the browser tests' npm packages from tests/web/package-lock.json
# when they are missing or older than the lock file.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "node and npm are missing (run as root, or install nodejs and npm)" >&2
    exit 1
  fi
  echo "installing: nodejs npm"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends nodejs npm
fi

cd "$root/tests/web"
installed=node_modules/.package-lock.json
if [ ! -f "$installed" ] || [ package-lock.json -nt "$installed" ]; then
  npm ci --no-audit --no-fund --loglevel=error
fi
