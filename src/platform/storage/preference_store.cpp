/*
 * Keeps preference values in one JSON object in memory and hands the whole object to the save
 * folder as text after a change. The constructor loads the file once, sets aside values that are
 * neither texts nor ints, and lets the declared mends correct the rest. Reads and sets mark their
 * keys as used, and that record, together with the declarations, ranks the keys when the object is
 * too long for one file. Declarations are shared by all stores, and a mend takes effect only if it
 * is declared before a store loads.
 */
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

struct Declared {
    std::string key;
    std::function<bool(std::string_view rest)> isKept;  // or the key alone
    PreferenceStore::Mend mend;                         // or none
};

// Built on the first call, since the namespace-scope initializers that declare keys run in no
// fixed order across source files.
std::vector<Declared>& AllDeclared() {
    static std::vector<Declared> declared;
    return declared;
}

bool IsDeclared(std::string_view key) {
    return std::ranges::any_of(AllDeclared(), [key](const Declared& declared) {
        if (!declared.isKept) return key == declared.key;
        return key.starts_with(declared.key) && declared.isKept(key.substr(declared.key.size()));
    });
}

// The key of which `key` is a damaged copy, as DamagedName spells it, or none.
std::optional<std::string_view> OriginalOf(std::string_view key) {
    const std::string_view first = ".damaged";
    const std::size_t at = key.rfind(first);
    if (at == std::string_view::npos) return std::nullopt;
    const std::string_view original = key.substr(0, at);
    const std::string_view suffix = key.substr(at);
    if (suffix == first) return original;
    // The number must spell back to the same suffix: "a.damaged-2" is a copy of "a", while
    // "a.damaged-1" and "a.damaged-02" are keys in their own right.
    const std::optional<int> n = IntSpeltAs(suffix.substr(first.size() + 1));
    return n && *n >= 2 && suffix == DamagedName("", *n) ? std::optional(original) : std::nullopt;
}

}  // namespace

bool PreferenceStore::Declare(std::string_view key, std::function<bool(std::string_view rest)> isKept) {
    AllDeclared().push_back({std::string(key), std::move(isKept)});
    return true;
}

bool PreferenceStore::DeclareMended(std::string_view key, Mend mend) {
    AllDeclared().push_back({std::string(key), {}, std::move(mend)});
    return true;
}

PreferenceStore::PreferenceStore() : PreferenceStore(Outside<SaveFolder>()) {}

PreferenceStore::PreferenceStore(SaveFolder& folder)
    : m_folder(folder), m_values(std::make_unique<nlohmann::json>(nlohmann::json::object())) {
    Load();
}

PreferenceStore::~PreferenceStore() = default;

bool PreferenceStore::HasKey(std::string_view key) const {
    Use(key);
    return m_values->contains(key);
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    Use(key);
    const auto found = m_values->find(key);
    return found != m_values->end() && found->is_string() ? found->get<std::string>() : std::string(fallback);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    Use(key);
    const auto found = m_values->find(key);
    // The conversion loses nothing: Load admits no integer outside the range of int, and SetInt
    // takes an int.
    return found != m_values->end() && found->is_number_integer() ? found->get<int>() : fallback;
}

void PreferenceStore::DeleteKey(std::string_view key) {
    if (m_values->erase(std::string(key)) > 0) Store();
}

void PreferenceStore::KeepDamaged(std::string_view key) {
    Use(key);
    if (const auto found = m_values->find(key); found != m_values->end())
        KeepCopy(key, nlohmann::json(*found));
}

void PreferenceStore::Load() {
    const std::optional<std::string> text = m_folder.Read(kFileName);
    if (!text) return;
    nlohmann::json document;
    if (!ParseJson(*text, document) || !document.is_object()) return m_folder.MoveAside(kFileName);

    std::vector<std::pair<std::string, std::string>> unusable;
    for (auto member = document.begin(); member != document.end();) {
        // An integer must survive the conversion to int: 3000000000 does not, so it is set aside
        // like a fraction, a null or a list.
        const bool isUsable = member->is_string() ||
                              (member->is_number_integer() && member->get<double>() == member->get<int>());
        if (isUsable) {
            ++member;
            continue;
        }
        // Dumped to text, 1.5 becomes the string "1.5", which the next load accepts as usable.
        unusable.emplace_back(member.key(), member->dump());
        member = document.erase(member);
    }
    *m_values = std::move(document);
    // Copied only now, so that free names are sought among all the members that stayed.
    for (const auto& [key, value] : unusable) KeepCopy(key, value);
    // Before anything else is saved: a text that the game would not write could keep every later save out
    // of the file.
    if (MendDeclared()) Store();
}

bool PreferenceStore::MendDeclared() {
    bool isChanged = false;
    for (const Declared& declared : AllDeclared()) {
        if (!declared.mend) continue;
        const auto found = m_values->find(declared.key);
        if (found == m_values->end() || !found->is_string()) continue;
        std::string text = found->get<std::string>();
        if (!declared.mend(text)) {
            // Copies the stored value, as the mend may already have altered its own text.
            KeepCopy(declared.key, nlohmann::json(*found));
            m_values->erase(declared.key);
            isChanged = true;
        } else if (text != found->get_ref<const std::string&>()) {
            *found = std::move(text);
            isChanged = true;
        }
    }
    return isChanged;
}

void PreferenceStore::Store() {
    // Fitting also erases from m_values what it leaves out, so memory and file agree afterwards.
    FittedObject fitted =
        FitObjectWithin(*m_values, 2, "\n", [this](const std::string& key) { return RankOf(key); });
    m_folder.Write(kFileName, std::move(fitted.text));
}

void PreferenceStore::Set(std::string_view key, Value value) {
    Use(key);
    nlohmann::json held = std::visit([](auto& inner) { return nlohmann::json(std::move(inner)); }, value);
    if (const auto found = m_values->find(key); found != m_values->end() && *found == held) return;
    (*m_values)[std::string(key)] = std::move(held);
    Store();
}

// The copy reaches the disk with the next change, in the same write that could replace the original.
std::string PreferenceStore::KeepCopy(std::string_view key, const nlohmann::json& value) {
    for (int n = 1;; ++n) {
        std::string copy = DamagedName(key, n);
        // emplace leaves an existing member alone and yields it, so keeping the same value twice
        // returns the first copy's name, while a different value moves on to "-2", "-3" and so on.
        if (m_values->emplace(copy, value).first.value() == value) return copy;
    }
}

void PreferenceStore::Use(std::string_view key) const {
    if (!m_used.contains(key)) m_used.emplace(key);
}

// A damaged copy is kept for the player to look at, and gives way before what the game uses.
int PreferenceStore::RankOf(std::string_view key) const {
    // Copies of copies are peeled one suffix at a time: "a.damaged.damaged-2" leads to "a.damaged"
    // and then to "a".
    std::string_view original = key;
    while (const std::optional<std::string_view> copied = OriginalOf(original)) original = *copied;
    const bool isOwn = m_used.contains(original) || IsDeclared(original);
    // Lower ranks are left out first: 2 is a key used in this launch, 1 is one only declared or a
    // copy of the game's own, 0 is anything else.
    if (original != key) return isOwn ? 1 : 0;
    return m_used.contains(key) ? 2 : isOwn ? 1 : 0;
}

PreferenceStore& Preferences() {
    return EngineLocal<PreferenceStore>();
}

}  // namespace gravelark
