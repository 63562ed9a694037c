// Leaks in other people's libraries, which LeakSanitizer is not to hold against us.

extern "C" {

const char* __lsan_default_suppressions() {
    return "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libdbus-1.so\n";
}

const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// Keeps drivers loaded to the end: what an unloaded one has left behind cannot be told by its name.
int dlclose(void* /*library*/) {
    return 0;
}
}
