# Sourced by the scripts: where the real game configs are. One setting,
# ORDWELL_CORPUS_DIR, shared with CMake (same default, beside the project).
ORDWELL_CORPUS_DIR="${ORDWELL_CORPUS_DIR:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/../shared/corpus}"
export ORDWELL_CORPUS_DIR
