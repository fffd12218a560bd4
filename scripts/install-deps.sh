#!/usr/bin/env bash
# What a group of targets needs beyond the front door's tools. On Debian
# (dpkg-query present) the missing packages are installed when run as root
# and named otherwise. Elsewhere nothing is installed: the tools a group
# needs are looked for by name and the missing ones named.
# Usage: install-deps.sh native|tests|windows|fuzz|bench|web|all
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
group="${1:-native}"

# scripts/packages/<group>.txt: one Debian package per line, optionally
# followed by a command that shows it installed on any system (none for a
# library); # starts a comment.
entries_for() {
  local file="$here/packages/$1.txt"
  [ -f "$file" ] || { echo "install-deps.sh: no package list for '$1'" >&2; exit 2; }
  sed -e 's/#.*//' -e '/^[[:space:]]*$/d' "$file"
}

if [ "$group" = all ]; then
  groups=()
  for f in "$here"/packages/*.txt; do groups+=("$(basename "$f" .txt)"); done
elif [ "$group" = native ]; then
  groups=(native)
else
  groups=(native "$group")
fi
# Each package once, in the order first met.
entries="$(for g in "${groups[@]}"; do entries_for "$g"; done | awk '!seen[$1]++')"

if ! command -v dpkg-query >/dev/null 2>&1; then
  # Not Debian: the front door's own check names cmake and the compiler
  # with how to get them on each system.
  bash "$here/check-tools.sh"
  missing=()
  unchecked=()
  while read -r package probe; do
    case "$package" in cmake|make|g++) continue ;; esac
    if [ -z "${probe:-}" ]; then
      unchecked+=("$package")
    elif ! command -v "$probe" >/dev/null 2>&1; then
      missing+=("$probe ($package)")
    fi
  done <<<"$entries"
  if [ ${#unchecked[@]} -ne 0 ]; then
    echo "note: not checked here, CMake names them if missing: ${unchecked[*]} (Debian names)" >&2
  fi
  [ ${#missing[@]} -eq 0 ] && exit 0
  echo "missing for '$group' (Debian package names in brackets; install your system's equivalents): ${missing[*]}" >&2
  exit 1
fi

missing=()
while read -r package _; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
done <<<"$entries"
[ ${#missing[@]} -eq 0 ] && exit 0

if [ "$(id -u)" -ne 0 ]; then
  echo "missing Debian packages: ${missing[*]} (run as root, or install them)" >&2
  exit 1
fi
echo "installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
apt-get install -y -qq --no-install-recommends "${missing[@]}"
