// What is packed with a program, by resource path: object templates and scenes, which are builder
// functions, and the files of the baked folder.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/game_object.h"

namespace gravelark {

struct ObjectTemplate {
    std::string path;  // "preloads/BombObject"
    Builder builder;

    std::string_view Name() const { return std::string_view(path).substr(path.rfind('/') + 1); }
    // A new object named "<name>(Clone)".
    GameObject& Instantiate(GameObject* parent = nullptr) const;
};

class Resources {
public:
    static Resources& Current() { return EngineLocal<Resources>(); }

    // A second template of the same path replaces the first.
    void AddTemplate(std::string path, Builder builder);
    std::optional<ObjectTemplate> FindTemplate(std::string_view path) const;
    // In order of registration; the folder is given with or without its closing slash.
    std::vector<ObjectTemplate> TemplatesIn(std::string_view folder) const;

    // The builder fills the scene's one root object, which has the scene's name and no size.
    void AddScene(std::string name, Builder builder);
    const Builder* FindScene(std::string_view name) const;

    // share/gravelark/ beside the program's bin/, with its closing slash. Needs no engine.
    static const std::string& BakedFolder();
    // A file of the baked folder, such as "tables/config_zones.csv"; none when it is missing or the path
    // would leave the folder.
    std::optional<std::string> LoadText(std::string_view path) const;
    // Stands in for a packed file from now on; none hides it.
    void OverrideText(std::string path, std::optional<std::string> text);

private:
    std::vector<ObjectTemplate> m_templates;
    std::map<std::string, Builder, std::less<>> m_scenes;
    std::map<std::string, std::optional<std::string>, std::less<>> m_overrides;
};

}  // namespace gravelark
