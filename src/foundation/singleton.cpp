/*
 * Turns a compiler's type name into a dotted one: gravelark::A::B becomes A.B.
 */
#include "foundation/singleton.h"

#include <cxxabi.h>

#include <cstdlib>

namespace gravelark {

std::string FullTypeName(const std::type_info& type) {
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr);
    std::string name = demangled ? demangled : type.name();
    // The demangler allocates with malloc, so the buffer is released with free, which accepts
    // null.
    std::free(demangled);

    // Tried in this order, so a type in an anonymous namespace inside gravelark loses both
    // prefixes.
    for (const std::string_view prefix : {"gravelark::", "(anonymous namespace)::"}) {
        if (name.starts_with(prefix)) name.erase(0, prefix.size());
    }
    for (std::size_t at = 0; (at = name.find("::", at)) != std::string::npos;) name.replace(at, 2, ".");
    return name;
}

}  // namespace gravelark
