// Records that each have a file of their own in the save folder, laid out by a serializer of
// save_serializer.h. A record type turns itself into a JSON tree with `void ToTree(nlohmann::ordered_json&)
// const`, and back with a static `FromTree(tree)` that returns an optional.
#pragma once

#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/storage/save_serializer.h"

namespace gravelark {

// Turns a serialized record into other bytes and back, with a password. Nothing in the game encodes its
// files, and no encoder is built.
class SaveEncoder {
public:
    virtual ~SaveEncoder() = default;

    virtual std::string Encode(std::string_view text, std::string_view password) const = 0;
    // None unless the bytes are what Encode gave for this password.
    virtual std::optional<std::string> Decode(std::string_view bytes, std::string_view password) const = 0;
};

// The files' text, and the strings in every layout, are UTF-8; there is no other.
enum class TextEncoding { Utf8 };

// Where a record's file lies: so far always the save folder, Outside<SaveFolder>().
enum class SaveLocation { PersistentData };

namespace SaveGameStore {

const SaveSerializer& DefaultSerializer();  // JSON
const SaveEncoder* DefaultEncoder();        // none
constexpr TextEncoding kDefaultEncoding = TextEncoding::Utf8;
// The deployment setting "/saveGameStore/password", empty where it is absent.
std::string DefaultPassword();

struct Settings {
    const SaveSerializer* serializer = &DefaultSerializer();  // never null
    const SaveEncoder* encoder = DefaultEncoder();
    bool encode = false;
    std::string_view password;
    TextEncoding encoding = kDefaultEncoding;
    SaveLocation location = SaveLocation::PersistentData;
};

// With `encode` on and no encoder, both throw std::logic_error: a file is neither written in the clear while
// it is meant to be encoded, nor taken for damaged because it cannot be decoded.
//
// False when there is no file, or when it is damaged: when the serializer, or `read`, refuses what it holds.
// A damaged file is moved aside.
bool LoadTree(std::string_view identifier, const Settings& settings,
              const std::function<bool(const nlohmann::ordered_json&)>& read);
// Throws std::invalid_argument, and writes nothing, for a tree that nests deeper than kDeepestNesting: no
// layout would read it back.
void SaveTree(std::string_view identifier, const Settings& settings,
              const std::function<void(nlohmann::ordered_json&)>& write);

// Gives `fallback` when there is no such file, or when it is damaged.
template <class Record>
Record Load(std::string_view identifier, const Settings& settings, Record fallback = {}) {
    std::optional<Record> record;
    LoadTree(identifier, settings, [&record](const nlohmann::ordered_json& tree) {
        record = Record::FromTree(tree);
        return record.has_value();
    });
    return record ? std::move(*record) : std::move(fallback);
}

template <class Record>
void Save(std::string_view identifier, const Record& record, const Settings& settings) {
    SaveTree(identifier, settings, [&record](nlohmann::ordered_json& tree) { record.ToTree(tree); });
}

}  // namespace SaveGameStore
}  // namespace gravelark
