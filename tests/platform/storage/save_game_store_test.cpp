/*
 * Checks that the store accepts trees down to the nesting limit and refuses deeper ones, in each
 * of the three layouts. A tree is saved, the player relaunched and the tree loaded again. A deeper
 * save must then fail without harming what was stored.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/save_game_store.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

using Json = nlohmann::ordered_json;

TEST(SaveGameStore, SavesTheDeepestTreeThatEveryLayoutReadsAndNothingDeeper) {
    Json deepest = nullptr;
    for (int n = 0; n < kDeepestNesting; ++n) deepest = Json::array({deepest});
    const std::pair<const char*, const SaveSerializer*> layouts[] = {
        {"JSON", &JsonSerializer()}, {"XML", &XmlSerializer()}, {"binary", &BinarySerializer()}};
    for (const auto& [name, serializer] : layouts) {
        SCOPED_TRACE(name);
        HeadlessPlayer player;
        const SaveGameStore::Settings settings{.serializer = serializer};
        // Gives "none" when loading fails, which can't be mistaken for the saved array.
        const auto saved = [&settings] {
            Json tree;
            return SaveGameStore::LoadTree("deep", settings,
                                           [&tree](const Json& read) {
                                               tree = read;
                                               return true;
                                           })
                       ? tree
                       : Json("none");
        };
        SaveGameStore::SaveTree("deep", settings, [&deepest](Json& tree) { tree = deepest; });
        player.Relaunch();
        EXPECT_EQ(saved(), deepest);

        // One more array goes past the limit. The save throws, and the earlier tree must still
        // load after another relaunch.
        EXPECT_THROW(SaveGameStore::SaveTree("deep", settings,
                                             [&deepest](Json& tree) { tree = Json::array({deepest}); }),
                     std::invalid_argument);
        player.Relaunch();
        EXPECT_EQ(saved(), deepest);
        // No damaged copy was set aside, so neither load took the file for a broken one.
        EXPECT_FALSE(ReadTextFile(player.SavePath() + "/deep.damaged"));
    }
}

}  // namespace
}  // namespace gravelark
