/// Fontconfig keeps its settings until the program ends, behind offsets that the leak checker does
/// not recognise as pointers.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so"; }
