/*
 * Builds the text in one pass, keeping room for the pad before it takes each member.
 */
#include "support/filled_object.h"

#include <fmt/core.h>

namespace gravelark {

std::string ObjectOfLength(std::string_view head, const std::function<std::string(int)>& member,
                           std::string_view padName, std::size_t length) {
    std::string text = fmt::format("{{{}", head);
    const std::string padHead = fmt::format(R"("{}":")", padName);
    const std::size_t room = 1 + padHead.size() + 2;  // the pad's comma, and the closing quote and brace
    for (int n = 0;; ++n) {
        const std::string next = (text.size() > 1 ? "," : "") + member(n);
        if (text.size() + next.size() + room > length) break;
        text += next;
    }
    if (text.size() > 1) text += ",";
    text += padHead;
    // With a pad named "pad", length 20 and members of 5 bytes, one member fits, the text is then
    // 14 bytes long, and 4 fill it up.
    text.append(length - text.size() - 2, 'p');
    return text + "\"}";
}

}  // namespace gravelark
