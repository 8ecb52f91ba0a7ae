// Under AddressSanitizer a reader that asks for a huge block fails the run, where it would otherwise get it or null.
// ASAN_OPTIONS can still set these differently.
#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __asan_default_options() {
    return "allocator_may_return_null=0:max_allocation_size_mb=512";
}
#endif
