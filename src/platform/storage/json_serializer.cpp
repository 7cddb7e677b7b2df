/*
 * Turns a JSON tree into compact text and back, through one stateless serializer that is shared by
 * reference.
 */
#include <nlohmann/json.hpp>

#include "platform/storage/outside_text.h"
#include "platform/storage/save_serializer.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;

class Serializer final : public SaveSerializer {
public:
    std::string Write(const Json& tree) const override {
        // Bytes that are not valid UTF-8 come out as U+FFFD, where the default handler would
        // throw.
        return tree.dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    bool Read(std::string_view text, Json& tree) const override { return ParseJson(text, tree); }
};

}  // namespace

const SaveSerializer& JsonSerializer() {
    static const Serializer serializer;
    return serializer;
}

}  // namespace gravelark
