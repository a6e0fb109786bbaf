// Linked into every program that runs under the address sanitizer: the tests, the tools that the build runs and the
// fuzzers. An option set in ASAN_OPTIONS still overrides these; all others keep the runtime's defaults, and leaks are
// still reported.
//
// The runtime's hook on __tls_get_addr is off. It takes a dynamic TLS block that starts 16 bytes past a page boundary
// for one with the header of an old C library, and reads an address and a length out of it; the leak checker then
// crashes as it scans that range when a program exits. Where a block lands depends on the environment, the paths and
// the libraries loaded, so on one machine it fails every time and on another never.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
