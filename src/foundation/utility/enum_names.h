// Enumeration values to and from their names. An enumeration takes part by declaring, beside itself,
//     std::span<const EnumName<T>> EnumNames(T);
#pragma once

#include <optional>
#include <span>
#include <stdexcept>

#include "foundation/utility/text.h"

namespace gravelark {

template <class T>
struct EnumName {
    T value;
    std::string_view name;
};

namespace UtilityHandler {

template <class T>
std::optional<std::string_view> GetEnumName(T value) {
    for (const EnumName<T>& entry : EnumNames(T{})) {
        if (entry.value == value) return entry.name;
    }
    return std::nullopt;
}

// Throws std::invalid_argument when no value has that name.
template <class T>
T ToEnum(std::string_view name, bool ignoreCase) {
    for (const EnumName<T>& entry : EnumNames(T{})) {
        if (ignoreCase ? ToLowerFast(entry.name) == ToLowerFast(name) : entry.name == name)
            return entry.value;
    }
    throw std::invalid_argument("no enumeration value is called " + std::string(name));
}

}  // namespace UtilityHandler
}  // namespace gravelark
