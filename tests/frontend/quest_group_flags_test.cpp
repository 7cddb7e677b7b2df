// The flag of a finished quest group, in a preference file that others have filled to the bound.
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <nlohmann/json.hpp>

#include "data/config/data_config_mrg.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/storage/preference_store.h"
#include "support/filled_object.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

// Strangers named nearly as the game names a finished group's flag fill the file, and after them stands the
// flag of a group of the table, which this launch does not use: they give way before it, whether the file is
// fitted before the launch has read the table or after.
TEST(QuestGroupFlags, AtTheBoundOnlyTheFlagOfAGroupOfTheTableOutranksStrangers) {
    HeadlessPlayer player;
    std::string last;  // of the groups, as its flag's name sorts
    for (const QuestInfo& quest : DataConfigMrg::Instance()->questConfigs())
        last = std::max(last, std::to_string(quest.IdGroup));
    const std::string flag = "questGroupDone_" + last;
    player.Quit();

    const struct {
        std::string_view what;
        std::function<std::string(int)> stranger;
        bool isTableRead;
    } cases[] = {
        {"a group that the table lacks",
         [](int n) { return fmt::format(R"("questGroupDone_-{}":1)", 1'000'000 + n); }, true},
        {"a group of the table spelt with zeros before it",
         [&last](int n) { return fmt::format(R"("questGroupDone_{}{}":1)", std::string(n + 1, '0'), last); },
         true},
        {"before the table is read", [](int n) { return fmt::format(R"("questGroupDone_0{:07}":1)", n); },
         false},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.what);
        const std::string file = player.SavePath() + "/" + std::string(PreferenceStore::kFileName);
        ASSERT_FALSE(WriteTextFile(
            file, ObjectOfLength(fmt::format(R"("{}":1)", flag), test.stranger, "a", kLargestFile)));
        player.Relaunch();
        Preferences().GetString("a");
        if (test.isTableRead) {
            DataConfigMrg::Instance();
            // The flags are ranked by the table as the launch read it, and fitting the file reads none.
            Resources::Current().OverrideText("tables/config_quests.csv", std::nullopt);
        }
        Preferences().SetInt("grown", 1);
        player.Quit();

        nlohmann::json written;
        ASSERT_TRUE(ParseJson(ReadTextFile(file).value_or(""), written));
        EXPECT_LE(std::filesystem::file_size(file), kLargestFile);
        EXPECT_EQ(written.value(flag, 0), 1);
        EXPECT_EQ(written.value("grown", 0), 1);
    }
}

}  // namespace
}  // namespace gravelark
