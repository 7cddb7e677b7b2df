#include "platform/storage/preference_store.h"

#include <nlohmann/json.hpp>

#include "platform/scene/engine.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/save_folder.h"

namespace gravelark {

PreferenceStore::PreferenceStore() : PreferenceStore(Outside<SaveFolder>()) {}

PreferenceStore::PreferenceStore(SaveFolder& folder) : m_folder(folder) {
    Load();
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    const auto* value = found == m_values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return value ? *value : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const auto found = m_values.find(key);
    const auto* value = found == m_values.end() ? nullptr : std::get_if<int>(&found->second);
    return value ? *value : fallback;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (m_values.erase(std::string(key)) > 0) Store();
}

void PreferenceStore::KeepDamaged(std::string_view key) {
    if (const auto found = m_values.find(key); found != m_values.end()) KeepCopy(key, found->second);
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
    m_folder.Write(kFileName, document.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + '\n');
}

void PreferenceStore::Set(std::string_view key, Value value) {
    if (const auto found = m_values.find(key); found != m_values.end() && found->second == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    Store();
}

// The copy reaches the disk with the next change, in the same write that could replace the original.
void PreferenceStore::KeepCopy(std::string_view key, const Value& value) {
    for (int n = 1;; ++n) {
        if (m_values.try_emplace(DamagedName(key, n), value).first->second == value) return;
    }
}

PreferenceStore& Preferences() {
    return EngineLocal<PreferenceStore>();
}

}  // namespace gravelark
