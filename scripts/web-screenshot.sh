#!/usr/bin/env bash
# Takes the README's pictures of the built page in headless chromium:
# docs/web-page.png (a desktop) and docs/web-page-phone.png (a phone), or
# only the file named: web-screenshot.sh OUTPUT.png [phone]
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
export ORDWELL_SITE="${ORDWELL_SITE:-$root/build-web/site}"

bash "$root/scripts/web-node.sh"
shots=()
if [ $# -gt 0 ]; then
  shots=("$(realpath -m "$1")" "${2:-desktop}")
else
  shots=("$root/docs/web-page.png" desktop "$root/docs/web-page-phone.png" phone)
fi
cd "$root/tests/web"
for ((i = 0; i < ${#shots[@]}; i += 2)); do
  node tools/screenshot.mjs "${shots[i]}" "${shots[i + 1]}"
  echo "Screenshot: ${shots[i]}"
done
