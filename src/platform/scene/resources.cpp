/*
 * Looks up templates and scenes that were registered in memory, and reads text from the baked
 * folder on disk. Templates sit in a vector, which keeps their order, and are handed out as
 * copies; a scene's builder is handed out as a pointer into its map. Text goes through the
 * overrides before the disk is touched.
 */
#include "platform/scene/resources.h"

#include <filesystem>
#include <fstream>

#include "platform/storage/files.h"

namespace gravelark {

GameObject& ObjectTemplate::Instantiate(GameObject* parent) const {
    return GameObject::Create(std::string(Name()) + "(Clone)", parent, builder);
}

void Resources::AddTemplate(std::string path, Builder builder) {
    const auto known = std::ranges::find(m_templates, path, &ObjectTemplate::path);
    if (known == m_templates.end()) {
        m_templates.push_back({std::move(path), std::move(builder)});
    } else {
        // Replaced in place, so the template keeps its position in TemplatesIn.
        known->builder = std::move(builder);
    }
}

std::optional<ObjectTemplate> Resources::FindTemplate(std::string_view path) const {
    const auto found = std::ranges::find(m_templates, path, &ObjectTemplate::path);
    return found == m_templates.end() ? std::nullopt : std::optional(*found);
}

std::vector<ObjectTemplate> Resources::TemplatesIn(std::string_view folder) const {
    // The closing slash keeps out longer namesakes: "preloads" matches "preloads/BombObject" but
    // not "preloads2/BombObject".
    const std::string prefix = std::string(folder) + (folder.ends_with('/') ? "" : "/");
    std::vector<ObjectTemplate> found;
    for (const ObjectTemplate& candidate : m_templates) {
        if (candidate.path.starts_with(prefix)) found.push_back(candidate);
    }
    return found;
}

void Resources::AddScene(std::string name, Builder builder) {
    m_scenes[std::move(name)] = std::move(builder);
}

const Builder* Resources::FindScene(std::string_view name) const {
    const auto found = m_scenes.find(name);
    // Map nodes do not move, so the pointer outlasts later AddScene calls; one with the same name
    // changes the builder behind it.
    return found == m_scenes.end() ? nullptr : &found->second;
}

const std::string& Resources::BakedFolder() {
    static const std::string folder = [] {
        std::error_code ignored;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ignored);
        // Dropping the file name and then its directory turns /opt/game/bin/app into
        // /opt/game/share/gravelark/. If the link cannot be read, the result is relative to the
        // working directory.
        return (program.parent_path().parent_path() / "share/gravelark/").string();
    }();
    return folder;
}

std::optional<std::string> Resources::LoadText(std::string_view path) const {
    // A stored nullopt is returned as it is, which is how an override hides a file.
    if (const auto found = m_overrides.find(path); found != m_overrides.end()) return found->second;
    if (!StaysInFolder(path)) return std::nullopt;

    const std::string file = BakedFolder() + std::string(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) return std::nullopt;
    std::string text(size, '\0');
    // A file that has shrunk since its size was taken fails the read and counts as missing; an
    // empty file gives an empty string.
    if (!std::ifstream(file, std::ios::binary).read(text.data(), std::ssize(text))) return std::nullopt;
    return text;
}

void Resources::OverrideText(std::string path, std::optional<std::string> text) {
    m_overrides[std::move(path)] = std::move(text);
}

}  // namespace gravelark
