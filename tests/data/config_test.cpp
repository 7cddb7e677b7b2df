/*
 * Checks how text becomes the game's configuration: CSV sheets, the typed rows read from them, and
 * level files in JSON. Small handmade sheets go through Sheet to the readers, while another test
 * opens the packed tables through DataConfigMrg and pins the numbers by which rows are addressed.
 * The level tests go from text to LevelConfig and back, then through copying and merging. Tests
 * that touch the save folder or the packed tables create a HeadlessPlayer first; those on plain
 * text do without one.
 */
#include <gtest/gtest.h>

#include "data/config/config_tables.h"
#include "data/config/data_config_mrg.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

CSVSheet Sheet(std::string_view text) {
    CSVSheet sheet;
    sheet.LoadText(text);
    return sheet;
}

TEST(CsvSheet, CutsLinesAndQuotedCellsAndWritesThemBack) {
    HeadlessPlayer player;
    // The three kinds of line end, \r\n, \r and \n, each close a row. The rows are the header,
    // three of data and an empty one after the last \n, which makes 5. Column A occurs twice, and
    // a lookup by name finds the first, so row 1 gives "a,b" and not "c".
    const CSVSheet sheet = Sheet("A,B,A\r\n\"a,b\",\"He said \"\"hi\"\"\",c\r\"x,y\n -7 ,7.5,\n");
    EXPECT_EQ(sheet.NumberRow(), 5);
    EXPECT_EQ(sheet.GetValue(1, "A"), "a,b");
    EXPECT_EQ(sheet.GetValue(1, "B"), "He said \"hi\"");
    // A quote that is never closed stays in the cell and swallows the comma, but not the line end.
    // The row therefore has one cell and its B is empty.
    EXPECT_EQ(sheet.GetValue(2, "A"), "\"x,y");
    EXPECT_EQ(sheet.GetValue(2, "B"), "");
    // Column names are matched by case, and an unknown one gives an empty cell.
    EXPECT_EQ(sheet.GetValue(1, "b"), "");
    EXPECT_EQ(sheet.GetValueInt(3, "A", 0), -7);
    // 7.5 is no whole number, so the caller's default comes back instead of a truncated 7.
    EXPECT_EQ(sheet.GetValueInt(3, "B", 99), 99);
    EXPECT_EQ(sheet.GetValueFloat(3, "B", 0), 7.5f);

    const std::string path = player.SavePath() + "/table.csv";
    ASSERT_TRUE(Sheet("a,,\"b\"\"\"").Save(path));
    // Filled cells are written in quotes with inner quotes doubled, empty ones bare, and the row
    // ends in a newline.
    EXPECT_EQ(ReadTextFile(path), "\"a\",,\"b\"\"\"\n");
    EXPECT_FALSE(sheet.Save(player.SavePath() + "/no/such/folder.csv"));
}

TEST(ConfigTables, RowsAreSkippedMergedAndRepeatedByTheirRules) {
    // Two rows survive. Dropped are MISSION_8 for its empty status, QUEST_7 for its prefix, and
    // the ids x and -1. A status of -3 still counts as set, and the columns that are absent take
    // defaults.
    const auto quests =
        ReadQuests(Sheet("Id,Status,TypeValue\nMISSION_7,1\nMISSION_8,\nQUEST_7,1\nMISSION_x,1\nMISSION_-1,"
                         "1\nMISSION_9,-3,ONE"));
    ASSERT_EQ(quests.size(), 2);
    EXPECT_EQ(std::tuple(quests[0].Id, quests[0].QuestTypeValue, quests[0].MaxLevel, quests[0].PotionRequire),
              std::tuple(7, QuestTypeValue::ADD, 3, -1));
    EXPECT_EQ(quests[1].MaxLevel, 1);

    // Consecutive rows of bird 3 merge into one, up to three descriptions, so "4" is dropped, as
    // is the row without a name. Id 3 coming back after bird 5 under the name C starts a new bird.
    const auto birds = ReadBirds(Sheet("Id,Name,LevelDesc\n3,A,1\n3,,x\n3,A,2\n3,A,3\n3,A,4\n5,B,1\n3,C,1"));
    ASSERT_EQ(birds.size(), 3);
    EXPECT_EQ(birds[0].LevelDesc, (std::array<std::string, 3>{"1", "2", "3"}));
    EXPECT_EQ(birds[2].MaxLevel, 1);

    // The row without an id is skipped and leaves nothing behind: the empty CoinGroup of tunnel 4
    // repeats the 3 of tunnel 0, not the 9 between them.
    EXPECT_EQ(ReadTunnels(Sheet("Tunnel,CoinGroup,BonusRate\n0,3,50\n,9,9\n4,,60")),
              (std::vector<TunnelParam>{{.CoinGroup = 3, .BonusRate = 50},
                                        {.Id = 4, .CoinGroup = 3, .BonusRate = 60}}));
}

TEST(ConfigTables, ThePackedOnesHoldWhatTheGameAddressesByNumber) {
    HeadlessPlayer player;
    DataConfigMrg& config = *DataConfigMrg::Instance();
    ASSERT_EQ(config.zoneParams().size(), 6);
    EXPECT_EQ(config.zoneParams()[2].GetIdName(), "neon_district");
    EXPECT_EQ(config.marketUpgradeInfos().size(), 45);
    ASSERT_EQ(config.birdInfos().size(), 22);
    // An id has to equal the bird's position, so rows can't be reordered or removed from the
    // middle.
    for (int id = 0; const BirdInfo& bird : config.birdInfos()) EXPECT_EQ(bird.Id, id++);
    EXPECT_TRUE(std::ranges::is_sorted(config.birdInfos(), {}, &BirdInfo::Kind));
    for (int slot = 0; slot < ToInt(ConsumeType::Count); ++slot)
        EXPECT_TRUE(config.GetMarketConsumeObject(slot));
    // Numbers past the end of the table get its last row.
    EXPECT_EQ(config.GetTunnelParam(1000), config.tunnelParams().back());

    // Takes the table away, and Init reads again. This stands last because the checks above need
    // the packed tables.
    Resources::Current().OverrideText("tables/config_tunnels.csv", std::nullopt);
    config.Init();
    EXPECT_EQ(config.GetTunnelParam(0), TunnelParam());
}

TEST(LevelFile, HasItsFormAndToleratesWhatIsAbsent) {
    const std::string text =
        R"({"Version":"b","ZoneIdx":1,"TunnelIdx":3,"HeightMap":"01.3x","PlacementObjects":[)"
        R"({"ObjectType":1,"SizeX":1.5,"SizeY":0.65,"MapX":4,"MapY":1,"Count":2,)"
        R"("hasPlacedOnMap":false}]})";
    const LevelConfig level = LevelConfig::FromJson(text).value();
    // A digit is its height; other characters, here "." and "x", read as -1.
    EXPECT_EQ(level.GetHeightMap(), (std::vector{0, 1, -1, 3, -1}));
    std::string written = level.ToJson();
    // Drops the layout only, so member order is compared too. It works as long as no value in the
    // text contains a space.
    std::erase_if(written, [](char letter) { return letter == ' ' || letter == '\n'; });
    EXPECT_EQ(written, text);

    EXPECT_TRUE(
        LevelConfig::FromJson(R"({"PlacementObjects": null, "Other": 1})").value().PlacementObjects.empty());
    // Refused are empty text, a root that is no object, a Version longer than one character and a
    // placement that is no object.
    for (const char* broken : {"", "[]", R"({"Version": "ab"})", R"({"PlacementObjects": [3]})"}) {
        EXPECT_FALSE(LevelConfig::FromJson(broken)) << broken;
    }
}

TEST(LevelFile, KeepsItsHeightsThroughCopiesAndMerges) {
    LevelConfig level, pad;
    level.SetHeightMap({0, 3});
    // The text can't carry the 3 and shows "." for it, which would read back as -1. That the next
    // line still gets 3 shows the heights are kept beside the text.
    EXPECT_EQ(level.HeightMap, "0.");
    EXPECT_EQ(level.GetHeightMap(), (std::vector{0, 3}));

    pad.HeightMap = "11";
    pad.PlacementObjects = {{.MapX = 0, .hasPlacedOnMap = true}, {.MapX = 1}};
    // The copy must also replace the heights kept from SetHeightMap, or {0, 3} would come back
    // here.
    level.CopyFrom(pad);
    EXPECT_EQ(level.GetHeightMap(), (std::vector{1, 1}));

    // The pad goes in front. Its objects are put at the head one by one and so end up reversed, 1
    // then 0, while the level's own move along by the pad's width of 2, from 0 and 1 to 2 and 3.
    // The placed flag is back at its default.
    level.MergeHead(pad);
    EXPECT_EQ(level.GetHeightMap(), (std::vector{1, 1, 1, 1}));
    EXPECT_EQ(level.PlacementObjects,
              (std::vector<PlacementObjectInfo>{{.MapX = 1}, {.MapX = 0}, {.MapX = 2}, {.MapX = 3}}));
}

}  // namespace
}  // namespace gravelark
