/*
 * Writes the plain digits, then inserts separators from the right, so that positions still to come
 * never shift.
 */
#include "foundation/number_format.h"

namespace gravelark {

std::string FormatN0(std::int64_t amount, char separator) {
    constexpr int kGroup = 3;
    std::string text = std::to_string(amount);
    const int firstDigit = amount < 0 ? 1 : 0;
    // For -123456 the first index is 4, giving -123,456; the next is 1, not past the sign, so it
    // ends.
    for (int at = static_cast<int>(text.size()) - kGroup; at > firstDigit; at -= kGroup) {
        text.insert(at, 1, separator);
    }
    return text;
}

}  // namespace gravelark
