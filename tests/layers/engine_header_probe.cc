// Compiled twice: in the engine layer, where it builds, and in the games
// layer, which sits below the engine and must not see this header.
#include "engine/notes.h"

int main() { return 0; }
