// Mesa's software rasteriser keeps about a megabyte per destroyed context for
// good; render tests make many contexts. Only the sanitizer runtime reads this.
extern "C" const char* __lsan_default_suppressions() { return "leak:swrast_dri.so\n"; }
