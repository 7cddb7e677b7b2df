// Works the map editor headless: on a level folder of its own that is empty at first, as in the game's
// sources, or as started anywhere else, on the packed levels and the save folder.
#pragma once

#include <filesystem>

#include "app/editor_scene.h"
#include "level/editor/map_editor.h"
#include "platform/scene/game_object.h"
#include "support/headless_player.h"

namespace gravelark {

class ScratchFolder {
public:
    ScratchFolder() {
        if (!mkdtemp(m_root.data())) std::abort();
    }
    ~ScratchFolder() { std::filesystem::remove_all(m_root); }

    // It does not exist until something is saved.
    std::string Folder() const { return m_root + "/levels/"; }

private:
    std::string m_root = (std::filesystem::temp_directory_path() / "gravelark-editor-XXXXXX").string();
};

enum class EditorStart { InSources, Anywhere };

class EditorPlayer : public ScratchFolder, public HeadlessPlayer {
public:
    explicit EditorPlayer(PlayerOptions options = {})
        : EditorPlayer(EditorStart::InSources, std::move(options)) {}
    explicit EditorPlayer(EditorStart start, PlayerOptions options = {})
        : HeadlessPlayer(
              EditorProgram(start == EditorStart::InSources ? std::optional(ScratchFolder::Folder())
                                                            : std::nullopt),
              {.screen = {1280, 720}, .provide = std::move(options.provide)}),
          m_start(start) {
        Frames(3);
    }

    // Where it saves.
    std::string Folder() const {
        return m_start == EditorStart::InSources ? ScratchFolder::Folder() : SavePath() + "/levels/";
    }

    MapEditor& Editor() const { return *FindObjectOfType<MapEditor>(); }
    const LevelConfig& Level() const { return Editor().workingLevel(); }

    // Types into a labelled field, and presses return.
    void Enter(const std::string& field, std::string text) {
        Tap(field + "/Value");
        Type(std::move(text));
        PressKey(Key::Enter);
    }
    std::string ValueOf(const std::string& field) const { return TextOf(field + "/Value"); }
    void Choose(const std::string& list, int option) {
        Tap(list + "/List");
        Tap("Option " + std::to_string(option));
    }

private:
    EditorStart m_start;
};

}  // namespace gravelark
