// Texts and integers by key, kept in one file of the save folder. Every change is on its way to the disk at
// once; there is nothing to commit.
//
// The file is written so that it reads back (platform/storage/within_bound.h). Should the keys that it was
// found with not fit then, it leaves out first those that are not the game's, then the game's own that this
// launch has not used, and keeps those that it used. A key is the game's when it is declared or used in this
// launch, and so is the damaged copy of such a key. What is left out is forgotten.
//
// A key that is declared with a mend is mended as the file is read, and the mended text is written back at
// once: the store never holds more of the game's own values than the game itself would have written.
#pragma once

#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <variant>

namespace gravelark {

class SaveFolder;

class PreferenceStore {
public:
    static constexpr std::string_view kFileName = "preferences.json";

    PreferenceStore();  // on the engine's save folder
    explicit PreferenceStore(SaveFolder& folder);
    ~PreferenceStore();

    // A key that the game keeps, for keys that are read only now and then; call it as a namespace-scope
    // initializer. With `isKept`, the keys that begin with `key` and whose rest it takes.
    static bool Declare(std::string_view key, std::function<bool(std::string_view rest)> isKept = {});
    // What the game makes of the text of one of its keys when it reads the file: `mend` may shorten `text` to
    // what the game would write of it, and returns false for a text that the game cannot have written, which
    // is then kept as a damaged copy in place of the key. Also a namespace-scope initializer.
    using Mend = std::function<bool(std::string& text)>;
    static bool DeclareMended(std::string_view key, Mend mend);

    bool HasKey(std::string_view key) const;
    // A key that holds the other type reads as absent.
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    int GetInt(std::string_view key, int fallback = 0) const;

    void SetString(std::string_view key, std::string value) { Set(key, std::move(value)); }
    void SetInt(std::string_view key, int value) { Set(key, value); }
    void DeleteKey(std::string_view key);

    // For a value that its reader cannot use: copies it to "<key>.damaged", so that the next write of the key
    // does not destroy it.
    void KeepDamaged(std::string_view key);

private:
    using Value = std::variant<int, std::string>;

    void Load();
    // True when a value was changed.
    bool MendDeclared();
    void Store();
    void Set(std::string_view key, Value value);
    // The key of the copy.
    std::string KeepCopy(std::string_view key, const nlohmann::json& value);
    void Use(std::string_view key) const;
    int RankOf(std::string_view key) const;

    SaveFolder& m_folder;
    // An object of texts and integers: kept as it is written, so that a save builds nothing but its text.
    std::unique_ptr<nlohmann::json> m_values;
    mutable std::set<std::string, std::less<>> m_used;  // asked for or set in this launch
};

// The running engine's store.
PreferenceStore& Preferences();

}  // namespace gravelark
