#!/usr/bin/env bash
# Takes docs/web-page.png (or the file named) from the built page in
# headless chromium.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
output="$(realpath -m "${1:-$root/docs/web-page.png}")"
export ORDWELL_SITE="${ORDWELL_SITE:-$root/build-web/site}"

bash "$root/scripts/web-node.sh"
cd "$root/tests/web"
node tools/screenshot.mjs "$output"
echo "Screenshot: $output"
