#include "platform/storage/preference_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/save_folder.h"
#include "platform/storage/within_bound.h"

namespace gravelark {
namespace {

std::vector<std::string>& Declared() {
    static std::vector<std::string> declared;
    return declared;
}

bool IsDeclared(std::string_view key) {
    return std::ranges::any_of(Declared(), [key](std::string_view declared) {
        if (declared.ends_with('*')) return key.starts_with(declared.substr(0, declared.size() - 1));
        return key.starts_with(declared) &&
               (key.size() == declared.size() || key.substr(declared.size()).starts_with(DamagedName("", 1)));
    });
}

}  // namespace

bool PreferenceStore::Declare(std::string_view keyOrFamily) {
    Declared().emplace_back(keyOrFamily);
    return true;
}

PreferenceStore::PreferenceStore() : PreferenceStore(Outside<SaveFolder>()) {}

PreferenceStore::PreferenceStore(SaveFolder& folder) : m_folder(folder) {
    Load();
}

bool PreferenceStore::HasKey(std::string_view key) const {
    Use(key);
    return m_values.contains(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    Use(key);
    const auto found = m_values.find(key);
    const auto* value = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    Use(key);
    const auto found = m_values.find(key);
    const auto* value = found == m_values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0) Store();
}

void PreferenceStore::KeepDamaged(std::string_view key) {
    Use(key);
    if (const auto found = m_values.find(key); found != m_values.end()) Use(KeepCopy(key, found->second));
}

void PreferenceStore::Load() {
    const std::optional<std::string> text = m_folder.Read(kFileName);
    if (!text) return;
    nlohmann::json document;
    if (!ParseJson(*text, document) || !document.is_object()) return m_folder.MoveAside(kFileName);

    std::map<std::string, std::string> unusable;
    for (const auto& [key, value] : document.items()) {
        if (value.is_string()) {
            m_values.emplace(key, value.get<std::string>());
        } else if (value.is_number_integer() && value.get<double>() == value.get<int>()) {
            m_values.emplace(key, value.get<int>());
        } else {
            unusable.emplace(key, value.dump());
        }
    }
    for (const auto& [key, value] : unusable) KeepCopy(key, value);
}

void PreferenceStore::Store() {
    auto document = nlohmann::json::object();
    for (const auto& entry : m_values) {
        std::visit([&](const auto& value) { document[entry.first] = value; }, entry.second);
    }
    m_folder.Write(kFileName, FitObjectWithin(document, 2, "\n",
                                              [this](const std::string& key) { return RankOf(key); }));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    Use(key);
    if (const auto found = m_values.find(key); found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    Store();
}

// The copy reaches the disk with the next change, in the same write that could replace the original.
std::string PreferenceStore::KeepCopy(std::string_view key, const Value& value) {
    for (int n = 1;; ++n) {
        std::string copy = DamagedName(key, n);
        if (m_values.try_emplace(copy, value).first->second == value) return copy;
    }
}

void PreferenceStore::Use(std::string_view key) const {
    if (!m_used.contains(key)) m_used.emplace(key);
}

int PreferenceStore::RankOf(const std::string& key) const {
    return m_used.contains(key) ? 2 : IsDeclared(key) ? 1 : 0;
}

PreferenceStore& Preferences() {
    return EngineLocal<PreferenceStore>();
}

}  // namespace gravelark
