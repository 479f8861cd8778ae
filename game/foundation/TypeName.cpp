/*
 * Turns the mangled name of a type into readable text and keeps what follows its last top-level
 * "::".
 */
#include "game/foundation/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

std::string DemangledTypeName(const std::type_info& type) {
    int status = 0;
    // The demangler allocates its result with malloc, so free must release it. If it fails, the
    // raw name is used instead.
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                std::free);
    std::string full = status == 0 && name ? std::string(name.get()) : std::string(type.name());
    // The bare class name, without namespaces (template arguments keep theirs).
    int depth = 0;
    size_t start = 0;
    for (size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<' || full[i] == '(') ++depth;
        if (full[i] == '>' || full[i] == ')') --depth;
        // In "A::B<C::D>" the inner "::" is met at depth 1 and skipped, so start stays at 3 and
        // the result is "B<C::D>".
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') start = i + 2;
    }
    return full.substr(start);
}
