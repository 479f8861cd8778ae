/*
 * Opens a library with dlopen and looks up its functions by name, keeping the reason for the
 * latest failure in _error, which later successes don't clear.
 */
#include "engine/core/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname) : _handle(dlopen(soname, RTLD_LAZY | RTLD_LOCAL)) {
    if (!_handle) {
        const char* why = dlerror();
        _error = why ? why : std::string("cannot open ") + soname;
    }
}

void* SharedLibrary::Find(const char* name) {
    if (!_handle)
        return nullptr;
    void* symbol = dlsym(_handle, name);
    if (!symbol)
        _error = std::string("no function ") + name;
    return symbol;
}

}  // namespace engine
