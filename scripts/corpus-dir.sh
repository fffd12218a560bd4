# Sourced by the scripts: where the real game configs are. CMake holds the
# one definition (ORDWELL_CORPUS_DIR in the top CMakeLists.txt, or the same
# variable from the environment at configure time); a script reads it from
# the cache of the build tree it uses.
#   corpus_dir BUILD_DIR   prints the folder (which may not exist)
corpus_dir() {
  sed -n 's/^ORDWELL_CORPUS_DIR:PATH=//p' "$1/CMakeCache.txt" 2>/dev/null || true
}
