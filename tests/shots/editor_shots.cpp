// The map editor.
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/storage/files.h"
#include "support/game/editor_player.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

TEST(EditorShots, ZonesAndALevel) {
    EditorPlayer player;
    ShootEveryShape(player, "editor-zones");

    player.Tap("Zone 2");
    player.Enter("Tunnel", "12");
    player.Tap("btn_generate");
    player.Tap("btn_save");
    player.Choose("Ground", 2);
    player.Tap("Placement 1");
    ShootEveryShape(player, "editor-level");

    player.Choose("Ground", 0);
    player.Tap("btn_zone");
    player.Enter("ImposibleJump", "6");
    player.Enter("Tunnel", "3");
    player.Tap("btn_generate");
    player.Tap("btn_tunnel");
    for (const auto& [kind, column] : {std::pair{"CarRace", "2"}, {"PlaneRace", "14"}, {"Bonus", "28"}}) {
        player.Tap(std::string("Add/") + kind);
        player.Enter("Column", column);
    }
    player.Shoot("editor-settings");
}

TEST(EditorShots, StartedAnywhereAndAFileThatNoRunPlays) {
    EditorPlayer player(EditorStart::Anywhere);
    ShootEveryShape(player, "editor-anywhere");

    player.Tap("Zone 1");
    player.Enter("Tunnel", "5");
    ShootEveryShape(player, "editor-unplayed");
}

// The longest name of a shipped level, with a file in its place that holds no level, and then SAVE.
TEST(EditorShots, AnOwnFileThatHoldsNoLevel) {
    EditorPlayer player(EditorStart::Anywhere);
    ASSERT_TRUE(CreateFolder(player.Folder()));
    ASSERT_FALSE(WriteTextFile(player.Folder() + "desert_highway_10_a.json", R"({"HeightMap":""})"));
    player.Tap("Zone 3");
    player.Enter("Tunnel", "10");
    ShootEveryShape(player, "editor-passed-over");

    ASSERT_FALSE(WriteTextFile(player.Folder() + "desert_highway_10_a.json.damaged", "older"));
    player.Tap("btn_save");
    ShootEveryShape(player, "editor-kept-aside");
}

// The longest lines that the foot says: where a record goes wrong, and a write that fails after SAVE set the
// old file aside.
TEST(EditorShots, AFaultThatTheFootPlacesAndAFailedWriteAfterASetAside) {
    EditorPlayer player(EditorStart::Anywhere);
    const std::string path = player.Folder() + "desert_highway_10_a.json";
    ASSERT_TRUE(CreateFolder(player.Folder()));
    ASSERT_FALSE(WriteTextFile(path, R"({"HeightMap":"00","PlacementObjects":[{},{"MapX":"x"}]})"));
    player.Tap("Zone 3");
    player.Enter("Tunnel", "10");
    ShootEveryShape(player, "editor-wrong-kind");

    ASSERT_TRUE(CreateFolder(fmt::format("{}.{}.tmp", path, getpid())));
    player.Tap("btn_save");
    ShootEveryShape(player, "editor-not-saved");
}

}  // namespace
}  // namespace gravelark
