/*
 * Saves and loads records as JSON trees, each under its own name in the save folder. Saving builds
 * the tree, checks its depth, serializes it, encodes it if asked and queues the text. Loading
 * decodes, parses and hands the tree to the caller's function, and a refusal at any of these steps
 * moves the file aside.
 */
#include "platform/storage/save_game_store.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/clients/deployment.h"
#include "platform/scene/engine.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/save_folder.h"

namespace gravelark::SaveGameStore {
namespace {

SaveFolder& FolderAt(SaveLocation /*location*/) {
    return Outside<SaveFolder>();  // the only location
}

void RequireEncoder(const Settings& settings) {
    if (settings.encode && !settings.encoder)
        throw std::logic_error("the save-game store is to encode, but it has no encoder");
}

}  // namespace

const SaveSerializer& DefaultSerializer() {
    return JsonSerializer();
}

const SaveEncoder* DefaultEncoder() {
    return nullptr;
}

// Settings holds its password as a view, so the caller must keep this string alive as long as the
// settings.
std::string DefaultPassword() {
    return Deployment().Text("/saveGameStore/password");
}

bool LoadTree(std::string_view identifier, const Settings& settings,
              const std::function<bool(const nlohmann::ordered_json&)>& read) {
    RequireEncoder(settings);
    SaveFolder& folder = FolderAt(settings.location);
    std::optional<std::string> text = folder.Read(identifier);
    // An unreadable file also ends here, as Read has already dealt with it.
    if (!text) return false;
    if (settings.encode) text = settings.encoder->Decode(*text, settings.password);
    nlohmann::ordered_json tree;
    // Stops at the first refusal, so the caller's function sees only trees that the serializer
    // accepted.
    if (text && settings.serializer->Read(*text, tree) && read(tree)) return true;
    folder.MoveAside(identifier);
    return false;
}

void SaveTree(std::string_view identifier, const Settings& settings,
              const std::function<void(nlohmann::ordered_json&)>& write) {
    RequireEncoder(settings);
    nlohmann::ordered_json tree;
    write(tree);
    // Every layout's reader refuses a deeper tree, so none is written.
    if (DepthOf(tree) > kDeepestNesting)
        throw std::invalid_argument("a saved tree nests too deep to be read");
    std::string text = settings.serializer->Write(tree);
    if (settings.encode) text = settings.encoder->Encode(text, settings.password);
    // Only queues the text; a failing disk shows in the folder's Flush, not here.
    FolderAt(settings.location).Write(identifier, std::move(text));
}

}  // namespace gravelark::SaveGameStore
