// Mesa's software driver, which the window tests open, leaves a few blocks allocated from a module
// it has unloaded by the time the leak check runs; no suppression can name them, so this program
// skips the leak check (address errors are still caught).
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}
