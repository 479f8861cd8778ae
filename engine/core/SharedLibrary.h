#pragma once
// A system library opened the first time it is needed instead of when the process starts. Every
// library the executable links is loaded, relocated and initialised before main, with all it pulls
// in: libcurl brings some thirty more (TLS, Kerberos, LDAP, SSH), SDL_mixer a dozen codecs and a
// synthesizer. Opened this way, a run that fetches nothing and plays no sound pays for none of it.
#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens the library by its soname ("libcurl.so.4"); it stays loaded for the life of the process,
    // so functions taken from it never dangle.
    explicit SharedLibrary(const char* soname);

    bool loaded() const { return _handle != nullptr; }
    // Why the library or the last function asked for is missing; empty while all is well.
    const std::string& error() const { return _error; }

    // Points `function` at the library's function `name`; false, with error() saying so, when the
    // library has no such function.
    template <class F>
    bool Bind(F*& function, const char* name) {
        function = reinterpret_cast<F*>(Find(name));
        return function != nullptr;
    }

    // Opens the library the first time it is asked for and fills a table of its functions with
    // `bindAll(library, table)`, which binds each and says whether all were found; later calls give the
    // same answer. Null when the library or one of its functions is missing, with `error` saying why.
    // Each call site has a table (and a lambda) of its own, hence a load of its own.
    template <class Table, class BindAll>
    static const Table* OpenOnce(const char* soname, BindAll bindAll, std::string& error) {
        static std::string failure;
        static const Table* opened = [&]() -> const Table* {
            SharedLibrary library(soname);
            static Table table;
            if (bindAll(library, table))
                return &table;
            failure = library.error();
            return nullptr;
        }();
        error = failure;
        return opened;
    }

private:
    void* Find(const char* name);

    void* _handle = nullptr;
    std::string _error;
};

}  // namespace engine
