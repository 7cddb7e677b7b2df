// Texts and integers by key, kept in one file of the save folder. Every change is on its way to the disk at
// once; there is nothing to commit.
#pragma once

#include <functional>
#include <map>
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

    bool HasKey(std::string_view key) const { return m_values.contains(key); }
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
    void Store();
    void Set(std::string_view key, Value value);
    void KeepCopy(std::string_view key, const Value& value);

    SaveFolder& m_folder;
    std::map<std::string, Value, std::less<>> m_values;
};

// The running engine's store.
PreferenceStore& Preferences();

}  // namespace gravelark
