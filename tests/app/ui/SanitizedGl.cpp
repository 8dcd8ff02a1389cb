// Under AddressSanitizer the drawing tests meet the system's GL driver, which
// is not ours: llvmpipe's LLVM frees with free() what it got from operator
// new, and the driver keeps small caches it never frees (some allocated while
// drawing, some when SDL opens a context). The driver is softpipe here (see
// GlTestWindow), malloc stacks are unwound in full so the driver's leaks can
// be told apart by the calls they come from, and those leaks are suppressed.

#if defined(__SANITIZE_ADDRESS__)

extern "C" const char* __asan_default_options() {
    return "fast_unwind_on_malloc=0:alloc_dealloc_mismatch=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2\n"
           "leak:ImGui_ImplOpenGL3_\n";
}

#endif
