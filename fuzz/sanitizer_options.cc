// AddressSanitizer's defaults for the fuzz targets (ASAN_OPTIONS still
// overrides them). The defaults suit a program run once; a fuzzer runs
// thousands of short conversions a second, each allocating anew:
//   - a quarantine of 256 MB keeps freed blocks out of use far longer than
//     one input lives, and touches fresh pages all the while; 16 MB still
//     outlasts every allocation of an input, so a use after free within it
//     is caught as before;
//   - 30 frames unwound and stored at every allocation cost more than the
//     conversion's own work; the report of a fault still shows its full
//     stack, and where the block was allocated and freed to 8 frames.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16:malloc_context_size=8"; }
