// Compiled twice: in the options layer, where it builds, and in the engine
// layer, which sits below options and must not see this header.
#include "options/options_file.h"

int main() { return 0; }
