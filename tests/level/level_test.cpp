// Choosing, generating and laying out levels.
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <list>
#include <set>

#include "data/config/data_config_mrg.h"
#include "level/itinerary.h"
#include "level/level_layout.h"
#include "level/level_loader.h"
#include "level/zone_spawn_helper.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "support/game/editor_player.h"
#include "support/headless_player.h"
#include "support/unreadable_file.h"

namespace gravelark {
namespace {

using namespace ZoneSpawnHelper;
namespace fs = std::filesystem;

// Serves as an oversized setting or count. Its negative is one above the smallest int, so negating
// either gives the other without overflow.
constexpr int kHuge = std::numeric_limits<int>::max();

// One letter for the kind, then column, row and width.
std::string Terrain(std::vector<int> heights, int maxJump) {
    LevelConfig level;
    level.SetHeightMap(std::move(heights));
    LoadGroundInfoFromHeightMap(level, maxJump);
    std::ostringstream text;
    // Whatever is not a Hole prints as G, so a buffer inside a gap looks like ground and is told
    // apart by its row and width. A space ends each piece, hence the one at the end of the
    // expected strings.
    for (const PlacementObjectInfo& piece : level.PlacementObjects) {
        text << (piece.ObjectType == ObjectType::Hole ? 'H' : 'G') << piece.MapX << ',' << piece.MapY << 'x'
             << piece.SizeX << ' ';
    }
    return text.str();
}

// The fixed name matters to the loader tests: "Test Town" turns into test_town in the paths that
// they expect.
ZoneParam Zone(int shortJumps, int medium, int longJumps, int impossible, int switches) {
    ZoneParam zone;
    zone.Name = "Test Town";
    zone.ShortJump = shortJumps;
    zone.MediumJump = medium;
    zone.LongJump = longJumps;
    zone.ImposibleJump = impossible;
    zone.SwitchLane = switches;
    return zone;
}

// Gives all kinds of thing the same number of groups and the same size limits. The limits are
// passed on unchecked, so a test can hand over a least size above the greatest.
TunnelParam Tunnel(int groups, int least, int most) {
    TunnelParam tunnel;
    tunnel.CoinGroup = tunnel.NumHumanGroup = tunnel.NumVehicles = tunnel.NumBombGroup = groups;
    tunnel.MaxCarRace = tunnel.MaxPlaneRace = groups;
    tunnel.MinSizeHuman = tunnel.MinVehicleSize = tunnel.MinBombSize = least;
    tunnel.MaxSizeHuman = tunnel.MaxVehicleSize = tunnel.MaxBombSize = most;
    return tunnel;
}

// Counts the columns of each gap and files the count when ground follows. Thus 0, gap, gap, 0, gap
// gives {2}: the last gap has no ground behind it and is left out.
std::multiset<int> GapWidths(const Heights& heights) {
    std::multiset<int> widths;
    int width = 0;
    for (const int height : heights) {
        if (height == LevelConfig::kGap) {
            ++width;
        } else if (width > 0) {
            // The exchange files the width and sets it back to 0 in one step, so further ground
            // columns file nothing and the next gap counts from the start.
            widths.insert(std::exchange(width, 0));
        }
    }
    return widths;
}

TEST(Itinerary, FewerZonesComeRoundAndSpeedUpSooner) {
    Itinerary itinerary;
    itinerary.SelectZones({true, true, true, false, true}, false);
    // Theme 3 is not owned and theme 0 does not come back after the start, so tunnels 1 to 4 take
    // themes 1, 2, 4 and 1 again. The first row names std::array, and the others take their type
    // from it.
    for (const auto& [tunnel, theme, key] : {std::array{1, 1, 2}, {2, 2, 4}, {3, 4, 6}, {4, 1, 8}}) {
        EXPECT_EQ(itinerary.ThemeAt(itinerary.ZonePosition(tunnel)), theme);
        EXPECT_EQ(itinerary.TunnelKey(tunnel), key);
    }
    EXPECT_FLOAT_EQ(itinerary.Speed(0), 3);
    // Tunnel 3 ends a round of three zones here. With a single zone, below, tunnel 1 already has
    // the same 5.15.
    EXPECT_FLOAT_EQ(itinerary.Speed(3), 5.15f);
    EXPECT_FLOAT_EQ(itinerary.Speed(40), 9.5f);

    // The same object is used again, so a new selection has to replace the earlier one completely.
    itinerary.SelectZones({true}, false);
    EXPECT_EQ(itinerary.ZonePosition(5), 0);
    EXPECT_EQ(itinerary.TunnelKey(5), 5);
    EXPECT_FLOAT_EQ(itinerary.Speed(1), 5.15f);
}

TEST(LevelLayout, HeightsBecomeGroundHolesAndBuffers) {
    // The gap is 3 columns wide, no more than the longest jump, so it becomes one hole without a
    // buffer.
    EXPECT_EQ(Terrain({0, 0, 1, 1, 1, -1, -1, -1, 0}, 3), "G0,0x2 G2,1x3 H5,-3x3 G8,0x1 ");
    // The gap fills columns 1 to 9 and a jump spans 3, so a buffer one column wide follows each 3
    // open columns: at column 4, then at 8, two rows deeper. The hole is still a single piece of 9
    // columns, listed after the first buffer.
    EXPECT_EQ(Terrain({1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0}, 3),
              "G0,1x1 G4,-3x1 H1,-3x9 G8,-5x1 G10,0x1 ");
}

TEST(LevelLayout, AHugeLevelIsCutToWhatTheGameCanCarry) {
    LevelConfig level;
    level.HeightMap.assign(1'000'000, '0');
    level.PlacementObjects.assign(100'000, {ObjectType::Human, 1e30f, 1, 5, 0, kHuge});
    SanitizeLevel(level);
    EXPECT_LE(level.HeightMap.size(), 4000u);
    // The next line reads the first placement, so an empty list has to end the test here.
    ASSERT_FALSE(level.PlacementObjects.empty());
    // All placements were made alike, so the first one's count stands for the rest, and the
    // product is the total number of people.
    EXPECT_LE(std::ssize(level.PlacementObjects) * level.PlacementObjects[0].Count, 2000);
}

TEST(LevelLoader, TakesAListedVersionTheHardestKeyOrARandomLevel) {
    HeadlessPlayer player;
    const ZoneParam zone = Zone(4, 0, 0, 0, 0);
    // Position 1 lists key 2 with two versions, key 10 with one and key 3 with none. The rows for
    // positions -5 and 999999 must add nothing, which leaves tables for positions 0 and 1 only.
    Resources::Current().OverrideText(
        "tables/level_versions.csv",
        "ZonePosition,Key,Versions\n1,2,b c\n1,10,d\n1,3,\n-5,1,a\n999999,1,a\n");
    const std::vector<UIZoneData> tables = LoadZoneDataConfig();
    ASSERT_EQ(tables.size(), 2u);

    std::set<std::string> paths;
    // If both versions are equally likely, 20 draws miss one of them about once in 500,000 runs.
    for (int draw = 0; draw < 20; ++draw) paths.insert(ChooseLevelPath(zone, &tables[1], 2));
    EXPECT_EQ(paths, (std::set<std::string>{"levels/test_town_2_b", "levels/test_town_2_c"}));
    // Key 7 is not listed, so the hardest listed key takes its place. That is 10 by number;
    // compared as text, 2 and 3 would come after it.
    EXPECT_EQ(ChooseLevelPath(zone, &tables[1], 7), "levels/test_town_10_d");
    EXPECT_EQ(ChooseLevelPath(zone, nullptr, 7), "levels/test_town_7_a");
    // Checked before key 3 is asked for, because an unlisted key and a missing table are ordinary
    // cases, while a listed key without versions is reported.
    EXPECT_TRUE(player.Problems().empty());
    EXPECT_EQ(ChooseLevelPath(zone, &tables[1], 3), "levels/test_town_3_a");
    EXPECT_EQ(player.Problems(), std::vector<std::string>{"Loading Error"});

    LevelConfig stored;
    stored.HeightMap = "0011";
    Resources::Current().OverrideText("levels/test_town_10_d.json", stored.ToJson());
    EXPECT_EQ(LoadLevel(zone, &tables[1], 7, 3).HeightMap, "0011");
    for (const char* noLevel : {"{broken", "{}", R"({"HeightMap":""})"}) {
        SCOPED_TRACE(noLevel);
        Resources::Current().OverrideText("levels/test_town_10_d.json", noLevel);
        // The zone asks for four short jumps and nothing else, so four gaps show that a random
        // level took the place of the unusable file.
        EXPECT_EQ(GapWidths(LoadLevel(zone, &tables[1], 7, 3).GetHeightMap()).size(), 4u);
        EXPECT_EQ(player.Problems().back(), "FILE NOT FOUND: levels/test_town_10_d Do RANDOM");
    }
}

TEST(LevelLoader, TheUsersOwnLevelGoesBeforeThePackedOne) {
    HeadlessPlayer player;
    LevelConfig packed, own;
    packed.HeightMap = "0000";
    own.HeightMap = "1111";
    Resources::Current().OverrideText("levels/test_town_1_a.json", packed.ToJson());
    const std::string file = player.SavePath() + "/levels/test_town_1_a.json";
    ASSERT_TRUE(CreateFolder(player.SavePath() + "/levels"));

    // WriteTextFile gives a value that is true on failure, the reverse of CreateFolder, hence
    // ASSERT_FALSE here and ASSERT_TRUE above.
    ASSERT_FALSE(WriteTextFile(file, R"({"HeightMap":"0110"})"));
    EXPECT_EQ(DataConfigMrg::LoadRawLevelConfig("levels/test_town_1_a").value().HeightMap, "0110")
        << "a level needs only its ground";
    ASSERT_FALSE(WriteTextFile(file, own.ToJson()));
    EXPECT_EQ(DataConfigMrg::LoadRawLevelConfig("levels/test_town_1_a").value().HeightMap, "1111");
    const std::string elsewhere = player.SavePath() + "/elsewhere.json";
    fs::rename(file, elsewhere);
    // A link to a regular file counts as the user's level too. Removing it below leaves its target
    // in place, yet the packed level is loaded again, since nothing stands at the expected path.
    fs::create_symlink(elsewhere, file);
    EXPECT_EQ(DataConfigMrg::LoadRawLevelConfig("levels/test_town_1_a").value().HeightMap, "1111");
    fs::remove(file);
    EXPECT_EQ(DataConfigMrg::LoadRawLevelConfig("levels/test_town_1_a").value().HeightMap, "0000");
}

TEST(LevelLoader, AnOwnFileThatIsNoLevelIsPassedOverWithOneLine) {
    HeadlessPlayer player;
    LevelConfig packed, own;
    packed.HeightMap = "0000";
    own.HeightMap = "1111";
    ASSERT_TRUE(CreateFolder(player.SavePath() + "/levels"));
    // A list builds each element in place and does not move it when more are added. It is declared
    // before the cases because their functions refer to it.
    std::list<UnreadableFile> unreadable;
    // The text is captured by value because the returned function runs long after this call has
    // ended. A failed assertion inside it leaves only that function, not the test.
    const auto holding = [](std::string text) {
        return [text](const std::string& path) { ASSERT_FALSE(WriteTextFile(path, text)); };
    };
    // Within the bound of a file.
    std::string unknownMembers = "{";
    // Makes about 1.48 million bytes, below the limit of 2 MiB, so the case fails for its missing
    // height map and not for its length.
    for (int i = 0; i < 100'000; ++i) unknownMembers += fmt::format(R"("m{}":{},)", i, i);
    // Turns the comma after the last member into the closing brace, which makes the text valid
    // JSON.
    unknownMembers.back() = '}';
    // The put function creates the bad file at the path it is given, and fault is the part of the
    // logged line that differs from case to case.
    struct Case {
        std::string what;
        std::function<void(const std::string&)> put;
        std::string fault;
    };
    std::vector<Case> cases = {
        {"not a level", holding("{\n  not a level"), "is not valid JSON at line 2, column 4"},
        {"two binary bytes", holding("\x01\xff"), "is not valid JSON at line 1, column 1"},
        {"a height map that is a number", holding(R"({"HeightMap":1111})"),
         "is not a level record (HeightMap is a number, not a string)"},
        {"a version of two letters", holding(R"({"Version":"ab","HeightMap":"1111"})"),
         "is not a level record (Version is not one letter)"},
        {"a placement that is true", holding(R"({"HeightMap":"1111","PlacementObjects":[true]})"),
         "is not a level record (PlacementObjects[0] is true, not an object)"},
        {"an empty object", holding("{}"), "has no HeightMap"},
        {"only unknown members", holding(unknownMembers), "has no HeightMap"},
        {"an empty height map", holding(R"({"Version":"a","HeightMap":"","PlacementObjects":[{"MapX":1}]})"),
         "has an empty HeightMap"},
        {"no height map", holding(R"({"Version":"a","TunnelIdx":1,"PlacementObjects":[{"MapX":1}]})"),
         "has no HeightMap"},
    };
    // These files are given a proper level as their text, so loading "0000" shows that the kind of
    // file or its length was the reason to refuse it. The kind is captured by value, since the
    // loop variable is gone when the function runs.
    for (const Unreadable kind : kEveryUnreadable) {
        cases.push_back(
            {NameOf(kind),
             [&, kind](const std::string& path) { unreadable.emplace_back(kind, path, own.ToJson()); },
             kind == Unreadable::TooLong ? "is longer than 2 MiB" : "is not a regular file"});
    }
    // A folder in the file's place is no regular file either.
    cases.push_back({"a folder", [](const std::string& path) { ASSERT_TRUE(CreateFolder(path)); },
                     "is not a regular file"});

    for (int key = 0; key < std::ssize(cases); ++key) {
        const auto& [what, put, fault] = cases[key];
        SCOPED_TRACE(what);
        const std::string name = fmt::format("levels/test_town_{}_a", key);
        Resources::Current().OverrideText(name + ".json", packed.ToJson());
        const std::string file = player.SavePath() + "/" + name + ".json";
        put(file);
        // Capturing starts after the file is put in place, so only what the loader prints is
        // compared.
        testing::internal::CaptureStderr();
        // Loads twice but expects a single line, so the second pass over the same file has to be
        // silent. Each case has a key of its own, and with it a path not yet reported.
        for (int run = 0; run < 2; ++run)
            EXPECT_EQ(DataConfigMrg::LoadRawLevelConfig(name).value().HeightMap, "0000");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  fmt::format("gravelark: the level {} {}; it is passed over\n", file, fault));
    }
}

TEST(LevelLoader, ANameThatWouldLeaveItsFolderIsRefusedForBothSources) {
    HeadlessPlayer player;
    LevelConfig level;
    level.HeightMap = "1111";
    const ScratchFolder outside;
    ASSERT_TRUE(CreateFolder(outside.Folder()));
    ASSERT_FALSE(WriteTextFile(outside.Folder() + "escaped.json", level.ToJson()));
    // It lies beside the save folder, in the temporary one.
    const std::string sibling = fs::path(outside.Folder()).parent_path().parent_path().filename().string();

    // If the folder is /tmp/x/levels/, the sibling is x: the first parent_path only drops the
    // closing slash. The names climb out at once, climb out after entering levels, and give an
    // absolute path.
    for (const std::string& name :
         {"../" + sibling + "/levels/escaped", "levels/../../" + sibling + "/levels/escaped",
          outside.Folder() + "escaped"}) {
        SCOPED_TRACE(name);
        // No packed file has this name yet, while the file outside does exist, so this checks the
        // user's source alone. The second check adds the packed one.
        EXPECT_FALSE(DataConfigMrg::LoadRawLevelConfig(name));
        // A test's stand-in for a packed file may have any name.
        Resources::Current().OverrideText(name + ".json", level.ToJson());
        EXPECT_FALSE(DataConfigMrg::LoadRawLevelConfig(name));
    }
    // Two dots that merely begin a file name are not a path component of their own and have to be
    // allowed.
    Resources::Current().OverrideText("levels/..test_town_1_a.json", level.ToJson());
    EXPECT_TRUE(DataConfigMrg::LoadRawLevelConfig("levels/..test_town_1_a")) << "no step up";

    // Shows that the file can be read under its plain name, so the refusals that follow are due to
    // the form of the name.
    EXPECT_TRUE(Resources::Current().LoadText("levels/old_town_0_a.json"));
    for (const char* name : {"/levels/old_town_0_a.json", "levels/../levels/old_town_0_a.json"})
        EXPECT_FALSE(Resources::Current().LoadText(name)) << name;
}

TEST(LevelLoader, KnowsWhichKeysAndVersionsSomeRunDraws) {
    HeadlessPlayer player;
    // Snow Village stands at position 3 without Desert Highway and at 4 with it, where nothing is listed.
    Resources::Current().OverrideText(
        "tables/level_versions.csv",
        "ZonePosition,Key,Versions\n0,0,a b\n1,3,a\n1,5,a\n1,9,a b\n2,6,\n3,6,d\n");
    const std::vector<UIZoneData> tables = LoadZoneDataConfig();
    using Versions = std::set<std::string>;
    // Theme 1 gets nothing for key 5, which is listed but which no run meets there, nor for 15,
    // where the hardest listed key, 9, is played instead. Theme 2 gets version a for key 6, whose
    // list is empty. Theme 4 gets d from position 3 and a from position 4.
    const struct {
        int theme, key;
        Versions drawn;
    } kCases[] = {
        {0, 0, {"a", "b"}}, {0, 7, {}},    {1, 3, {"a"}}, {1, 9, {"a", "b"}}, {1, 5, {}},
        {1, 15, {}},        {2, 6, {"a"}}, {3, 6, {"d"}}, {4, 6, {"a", "d"}}, {4, 10, {"a"}},
        {4, 11, {}},        {6, 0, {}},    {-1, 0, {}},
    };
    for (const auto& [theme, key, drawn] : kCases)
        EXPECT_EQ(VersionsDrawn(theme, key, tables), drawn) << theme << " at " << key;
    EXPECT_EQ(KeysDrawn(1, tables), (std::vector{3, 9}));
    EXPECT_EQ(KeysDrawn(0, tables), std::vector{0});
    EXPECT_TRUE(KeysDrawn(6, tables).empty());
}

TEST(LevelLoader, DrawsBonusesByTheirChanceAndVehiclesByTheirKind) {
    HeadlessPlayer player;
    std::map<int, std::set<int>> drawn;
    // The column serves as a label that tells the placements apart, and the results of all draws
    // are gathered under it.
    for (int draw = 0; draw < 200; ++draw) {
        std::vector<PlacementObjectInfo> placements{
            {.ObjectType = ObjectType::Bonus, .MapX = 0, .Count = -1},
            {.ObjectType = ObjectType::Bonus, .MapX = 1, .Count = 100},
            {.ObjectType = ObjectType::Vehicle, .MapX = 2, .Count = 1},
            {.ObjectType = ObjectType::Vehicle, .MapX = 3, .Count = 4},
            {.ObjectType = ObjectType::Vehicle, .MapX = 4, .Count = kHuge}};
        DrawBonusesAndVehicles(placements, {BonusType::Tsunami, BonusType::GoldZ});
        // A bonus's count is its chance in percent: at -1 it is dropped, at 100 it stays, so four
        // of the five are left each time.
        ASSERT_EQ(placements.size(), 4u);
        for (const PlacementObjectInfo& placement : placements) drawn[placement.MapX].insert(placement.Count);
    }
    // Afterwards the count holds what was drawn: one of the two bonus types offered, or a car id
    // that suits the vehicle's kind. A kind beyond the known ones becomes id 0.
    EXPECT_EQ(drawn, (std::map<int, std::set<int>>{{1, {1, 8}}, {2, {2, 3}}, {3, {5, 6, 7}}, {4, {0}}}));
    EXPECT_EQ(RandomNextBonusType({}), BonusType::Ninja);
}

TEST(ZoneGenerator, MakesEachJumpAsWideAsItsKindAndNarrowerBeforeAHigherLane) {
    HeadlessPlayer player;
    for (int draw = 0; draw < 50; ++draw) {
        EXPECT_EQ(GapWidths(RandomZoneMap(Zone(1, 1, 1, 1, 0), 0, 9)), (std::multiset{5, 7, 9, 11}));
        const Heights lanes = RandomZoneMap(Zone(0, 0, 6, 0, 9), 0, 9);
        EXPECT_EQ(lanes.front(), 0);
        const auto climb = std::ranges::find(lanes, 1);
        // Without a column in lane 1, climb + 1 below would step past the end of the map.
        ASSERT_NE(climb, lanes.end());
        // The range takes in the first column of lane 1, because GapWidths files a gap only once
        // ground follows. The multiset is sorted, so rbegin gives the widest gap: 6, where a long
        // jump is otherwise 9.
        EXPECT_EQ(*GapWidths({lanes.begin(), climb + 1}).rbegin(), 6);
    }
    // Lanes change only at jumps, so three switches without a jump leave flat ground.
    EXPECT_EQ(RandomZoneMap(Zone(0, 0, 0, 0, 3), 0, 3), (Heights{0, 0}));
}

TEST(ZoneGenerator, PutsThingsOnFlatGroundAndClearOfEachOther) {
    HeadlessPlayer player;
    std::set<ObjectType> kinds;
    for (int draw = 0; draw < 50; ++draw) {
        const Heights heights = RandomZoneMap(Zone(2, 2, 2, 0, 2), 0, 5);
        std::set<int> taken;
        for (const PlacementObjectInfo& thing : RandomObjects(heights, Tunnel(2, 1, 4))) {
            kinds.insert(thing.ObjectType);
            // These kinds may hang above a gap or another row. The rest need ground at their own
            // row under each column they cover.
            const bool floats = thing.ObjectType == ObjectType::Diamond ||
                                thing.ObjectType == ObjectType::Bonus ||
                                thing.ObjectType == ObjectType::PlaneRace;
            ASSERT_GE(thing.MapX, 2);
            // A width may be fractional, so it is rounded up: 1.5 takes two columns.
            for (int column = thing.MapX; column < thing.MapX + std::ceil(thing.SizeX); ++column) {
                // The insertion reports false for a column that an earlier thing in the same draw
                // has taken.
                ASSERT_TRUE(taken.insert(column).second);
                // The at call throws for a column outside the map, so a thing that sticks out past
                // the end fails the test as well.
                ASSERT_TRUE(heights.at(column) == thing.MapY || floats);
            }
        }
    }
    // All seven kinds have to turn up over the draws, or the checks above would have passed
    // without testing some of them.
    EXPECT_EQ(kinds.size(), 7u);
}

TEST(ZoneGenerator, ClampsSettingsBeyondItsLimits) {
    HeadlessPlayer player;
    for (const int wild : {-kHuge, -1, 1, 3, kHuge}) {
        const Heights heights = RandomZoneMap(Zone(wild, 0, 0, 0, wild), 0, wild);
        EXPECT_LT(heights.size(), 4000u);
        // For a positive value the least size lies above the greatest. The next line turns the
        // limits round, so the negative values cover that case there.
        EXPECT_LE(RandomObjects(heights, Tunnel(wild, wild, -wild)).size(), 32u);
        EXPECT_LE(RandomObjects(heights, Tunnel(4, -wild, wild)).size(), 32u);
    }
}

}  // namespace
}  // namespace gravelark
