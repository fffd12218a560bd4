#!/usr/bin/env bash
# Installs the Debian packages a group of targets needs, when missing.
# Usage: install-deps.sh native|windows|fuzz|bench|all
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
group="${1:-native}"

packages_for() {
  # scripts/packages/<group>.txt: one package per line, # comments allowed.
  local file="$here/packages/$1.txt"
  [ -f "$file" ] && sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$file" || true
}

if [ "$group" = all ]; then
  wanted=$(for f in "$here"/packages/*.txt; do packages_for "$(basename "$f" .txt)"; done)
else
  wanted=$(packages_for native; packages_for "$group")
fi

missing=()
for p in $wanted; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing Debian packages: ${missing[*]} (run as root, or install them)" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
