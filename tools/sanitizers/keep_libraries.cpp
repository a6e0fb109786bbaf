// Linked into every program of the address-sanitized build. The graphics driver keeps a few tables for as long as it is
// loaded, and once SDL has unloaded it they would be reported as our leaks, from a module that can no longer be named.
extern "C" int dlclose(void*) {
    return 0;
}
