// The name of a class as it is written, which is also the name of the template that builds it.
#pragma once

#include <string_view>

namespace gravelark {

// Without its namespaces.
template <class T>
constexpr std::string_view TypeName() {
    // GCC ends the signature with "[with T = ns::Name; ...]", and Clang with "[T = ns::Name]".
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("T = "));
    name = name.substr(0, name.find_first_of(";]"));
    return name.substr(name.find_last_of(": ") + 1);
}

}  // namespace gravelark
