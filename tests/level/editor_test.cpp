// The map editor, worked with clicks and keys.
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <variant>

#include "data/config/data_config_mrg.h"
#include "data/game_defines.h"
#include "level/editor/editor_sample_object.h"
#include "level/level_loader.h"
#include "platform/scene/resources.h"
#include "platform/storage/files.h"
#include "platform/storage/outside_text.h"
#include "platform/ui/scroll_view.h"
#include "run/objects/human_object.h"
#include "support/game/editor_player.h"
#include "support/game/run_player.h"
#include "support/unreadable_file.h"
#include "support/window_shapes.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

// Works the map editor through EditorPlayer and compares its status line, its open level and the
// files in its folder. Tests lay files first and then tap a zone, which lists that zone's levels
// and opens the first; SAVE writes the open level back under a name made of zone, tunnel key and
// version letter. Files that hold no level must be passed over and, on saving, set aside and not
// lost. Two tests go on to play the saved text in a RunPlayer. Levels built here carry version
// 'a', to match the file names that the tests use.
LevelConfig LevelOf(std::string ground, std::vector<PlacementObjectInfo> placements = {}) {
    LevelConfig level;
    level.Version = u'a';
    level.HeightMap = std::move(ground);
    level.PlacementObjects = std::move(placements);
    return level;
}

// The folder is created here because the editor does not make it on starting. WriteTextFile
// returns an error, so false is success. A failed ASSERT leaves this helper but not the test that
// called it.
void PutFile(EditorPlayer& player, const std::string& name, const std::string& text) {
    ASSERT_TRUE(CreateFolder(player.Folder()));
    ASSERT_FALSE(WriteTextFile(player.Folder() + name, text));
}

// As the first level of the first zone.
void Open(EditorPlayer& player, const LevelConfig& level) {
    // The file has to be there before the tap, as the tap reads the folder and opens the first
    // level found.
    PutFile(player, "old_town_0_a.json", level.ToJson());
    player.Tap("Zone 0");
}

// The columns come in list order, so callers can check that the placements stay sorted as well as
// where they stand.
std::vector<int> Columns(const LevelConfig& level) {
    std::vector<int> columns;
    for (const PlacementObjectInfo& placement : level.PlacementObjects) columns.push_back(placement.MapX);
    return columns;
}

ScrollView& Road() {
    // Neither lookup is checked, so the scene must already hold the road.
    return *GameObject::Find("Road")->GetComponent<ScrollView>();
}

// Generates ground without placements, and puts seven people on it.
void MakeSevenPeopleOnNewGround(EditorPlayer& player) {
    player.Tap("btn_tunnel");
    // With these four counts at zero the generator adds no coins, people, vehicles or bombs of its
    // own.
    for (const char* field : {"CoinGroup", "NumHumanGroup", "NumVehicles", "NumBombGroup"}) {
        player.Enter(field, "0");
    }
    player.Tap("btn_generate");
    ASSERT_GT(player.Level().HeightMap.size(), 18u);
    // All that is left is the room that the generator keeps for a bonus.
    ASSERT_EQ(player.Level().PlacementObjects.size(), 1u);
    // Deleting the leftover makes the group added below the sole placement, which the tests rely
    // on when they count or compare the list.
    player.Tap("Placement 0");
    player.Tap("btn_delete");
    EXPECT_THAT(player.Level().PlacementObjects, IsEmpty());

    // Dragging to the right brings the road back to its start, since a new placement lands in the
    // part that is shown. From column 0, the two presses of Right then take the people to column
    // 2.
    for (int pull = 0; pull < 3; ++pull) player.Drag({100, 600}, {1200, 600});
    player.Seconds(1);
    player.Tap("Add/Human");
    player.Enter("Count", "7");
    player.PressKey(Key::Right);
    player.PressKey(Key::Right);
    // Seven people in one placement are one group.
    EXPECT_TRUE(player.SeesText("numHumanGroup: 1"));
}

// Whichever version the first tunnel draws.
void PlaySevenPeople(RunPlayer& run) {
    run.PlayAndSettle();
    // The level holds one group of seven, so at some moment exactly seven must be active. Callers
    // put the same text under all the versions that may be drawn, or the result would hang on the
    // draw.
    EXPECT_TRUE(run.Until([&] { return run.Active<HumanObject>().size() == 7; }));
}

TEST(MapEditor, ALevelIsMadeSavedFoundAgainAndPlayed) {
    std::string saved;
    {
        // The editor lives in a scope of its own and is gone before the run starts; the text of
        // the saved file is what passes from one to the other.
        EditorPlayer player;
        EXPECT_EQ(player.TextOf("Status"), "Works in " + player.Folder());
        player.Tap("Zone 0");
        EXPECT_EQ(player.TextOf("Status"),
                  fmt::format("No level of Old Town in {}. GENERATE makes one.", player.Folder()));
        MakeSevenPeopleOnNewGround(player);
        player.Tap("btn_save");
        // A second save of the same name must replace the row and not add one. With version b
        // saved next, the list has rows 0 and 1 and no row 2.
        player.Tap("btn_save");
        EXPECT_EQ(player.TextOf("Status"), "Saved " + player.Folder() + "old_town_0_a.json");
        player.Choose("Version", 1);
        player.Tap("btn_save");
        player.Tap("btn_levels");
        EXPECT_EQ(player.TextOf("Level 1"), "Old Town - 0 - b");
        EXPECT_FALSE(player.IsVisible("Level 2"));
        const std::string ground = player.Level().HeightMap;

        // After a relaunch the level can come only from disk, not from what the editor still had
        // in memory.
        player.Relaunch();
        player.Frames(3);
        player.Tap("Zone 0");
        player.Tap("Level 1");
        EXPECT_EQ(player.Level().HeightMap, ground);
        // The numbers are a size of 3 by 1, column 2, row 0 and a count of 7.
        EXPECT_THAT(player.Level().PlacementObjects,
                    ElementsAre(PlacementObjectInfo{ObjectType::Human, 3, 1, 2, 0, 7}));
        EXPECT_THAT(player.OverflowingTexts(), IsEmpty());
        EXPECT_THAT(player.Problems(), IsEmpty());
        // Version a was saved before the switch to b, and both hold the same ground and people.
        saved = ReadTextFile(player.Folder() + "old_town_0_a.json").value();
    }

    // Packed by the next build.
    RunPlayer run({.levels = {}});
    // The saved text replaces key 0 in each zone and for each letter from a to y, so it does not
    // matter which zone or version the run starts with.
    for (const ZoneParam& zone : DataConfigMrg::Instance()->zoneParams()) {
        for (char version = 'a'; version <= 'y'; ++version) {
            // The braces build a string of one character; `version` alone has no terminator, so
            // its length must be given.
            Resources::Current().OverrideText(LevelResourcePath(zone.GetIdName(), 0, {&version, 1}) + ".json",
                                              saved);
        }
    }
    PlaySevenPeople(run);
}

TEST(MapEditor, StartedAnywhereElseItShowsTheShippedLevelsAndSavesTheUsersOwnForTheGame) {
    const std::string shipped = Resources::BakedFolder() + "levels/";
    const std::string shippedText = ReadTextFile(shipped + "old_town_0_a.json").value();
    // Other zones' files lie in the same folder, so the count goes by the name. Rows are numbered
    // from 0: with five files, "Level 4" is the last row and "Level 5" must not exist.
    const auto shippedOldTown = std::ranges::count_if(
        ListFiles(shipped, ".json"),
        [](const std::string& path) { return path.find("/old_town_") != std::string::npos; });
    ASSERT_GT(shippedOldTown, 1);
    const std::string levelRow = "Level " + std::to_string(shippedOldTown - 1);
    const std::string rowPastTheEnd = "Level " + std::to_string(shippedOldTown);

    std::string saved;
    {
        EditorPlayer player(EditorStart::Anywhere);
        EXPECT_THAT(player.TextOf("Status"), HasSubstr("Saves in " + player.Folder()));
        player.Tap("Zone 0");
        EXPECT_TRUE(player.IsVisible(levelRow));
        EXPECT_FALSE(player.IsVisible(rowPastTheEnd));
        // The tap on the zone has opened its first level, which so far is the shipped one.
        EXPECT_EQ(player.Level().ToJson(), shippedText);

        MakeSevenPeopleOnNewGround(player);
        player.Tap("btn_save");
        EXPECT_EQ(player.TextOf("Status"), "Saved " + player.Folder() + "old_town_0_a.json");
        // The save goes to the user's folder and must leave the shipped file as it was.
        EXPECT_EQ(ReadTextFile(shipped + "old_town_0_a.json"), shippedText);

        // The own file stands in the shipped one's place.
        player.Relaunch();
        player.Frames(3);
        player.Tap("Zone 0");
        // The user's file replaces the shipped row of the same name, so the list has not grown.
        EXPECT_FALSE(player.IsVisible(rowPastTheEnd));
        // This one placement is the group of people, which shows that the user's text was opened.
        EXPECT_EQ(player.Level().PlacementObjects.size(), 1u);
        EXPECT_THAT(player.OverflowingTexts(), IsEmpty());
        EXPECT_THAT(player.Problems(), IsEmpty());
        saved = ReadTextFile(player.Folder() + "old_town_0_a.json").value();
    }

    // The same user's next run.
    RunPlayer run({.levels = {}});
    // The path is known only once the player exists, so the files are written after it is made and
    // before the run is started.
    const std::string own = run.SavePath() + "/levels/";
    ASSERT_TRUE(CreateFolder(own));
    // All five versions get the same text, since the run picks one of them.
    for (const char* version : {"a", "b", "c", "d", "e"})
        ASSERT_FALSE(WriteTextFile(own + "old_town_0_" + version + ".json", saved));
    PlaySevenPeople(run);
}

// A link to what stands at `target`, if anything does.
struct LinkTo {
    // A relative target counts from the folder of the link, so ".." leads to the folder above it,
    // and "gone.json" to nothing.
    std::string target;
};

// What a file in the own file's place holds, and how SAVE is to leave it.
struct InTheWay {
    std::string what;
    std::variant<Unreadable, std::string, LinkTo> content;
    // Worded to follow the file name, as it is put into both the log line and the status line.
    std::string fault;
};

std::vector<InTheWay> FilesThatHoldNoLevel() {
    const std::string shipped = ReadTextFile(Resources::BakedFolder() + "levels/old_town_0_a.json").value();
    std::string lostBrace = shipped, lostQuote = shipped;
    // Without its last brace the text ends while the object is still open, so the fault is
    // reported at the very end. That position, like the one for the lost quote, depends on the
    // shipped file's exact layout and must be updated when that file changes.
    lostBrace.erase(lostBrace.rfind('}'));
    // The one that closes the name on line 29, "MapX", which then runs on to the end of the line.
    std::size_t line29 = 0;
    for (int line = 1; line < 29; ++line) line29 = lostQuote.find('\n', line29) + 1;
    // The match starts at the quote, so erasing one character leaves the colon in place.
    lostQuote.erase(lostQuote.find("\":", line29), 1);
    // The faults are of three kinds: text that is not JSON, JSON of the wrong shape, and a record
    // without ground. A wrong member is named by its path with a zero-based index: the empty first
    // placement is accepted, so the fault lies in PlacementObjects[1].
    std::vector<InTheWay> cases = {
        {"a level that lost its closing brace", lostBrace, "is not valid JSON at line 143, column 1"},
        {"a level that lost a quote", lostQuote, "is not valid JSON at line 29, column 16"},
        {"two binary bytes", "\x01\xff", "is not valid JSON at line 1, column 1"},
        {"a height map that is a number", R"({"HeightMap":1111})",
         "is not a level record (HeightMap is a number, not a string)"},
        {"a placement's column that is a string",
         R"({"HeightMap":"11","PlacementObjects":[{},{"MapX":"1"}]})",
         "is not a level record (PlacementObjects[1].MapX is a string, not a number)"},
        {"a list", "[1,2]", "is not a level record (the text is a list, not an object)"},
        {"an empty object", "{}", "has no HeightMap"},
        {"only unknown members", R"({"Map":"1111","Other":[1]})", "has no HeightMap"},
        {"an empty height map", R"({"HeightMap":"","PlacementObjects":[{"MapX":1}]})",
         "has an empty HeightMap"},
        {"a link that leads nowhere", LinkTo{"gone.json"}, "is not a regular file"},
        {"a link to a folder", LinkTo{".."}, "is not a regular file"},
    };
    // TooLong is the one kind here that is a regular file, so it is refused for its length and the
    // rest for what they are.
    for (const Unreadable kind : kEveryUnreadable) {
        cases.push_back({NameOf(kind), kind,
                         kind == Unreadable::TooLong ? "is longer than 2 MiB" : "is not a regular file"});
    }
    return cases;
}

// Puts it at `path`. A pipe is served while `unreadable` lasts.
void Put(const InTheWay& file, const std::string& path, std::optional<UnreadableFile>& unreadable) {
    if (const Unreadable* kind = std::get_if<Unreadable>(&file.content)) {
        // The text handed over is that of a valid level, so a refusal cannot be put down to bad
        // content.
        unreadable.emplace(*kind, path, LevelOf("1111").ToJson());
    } else if (const LinkTo* link = std::get_if<LinkTo>(&file.content)) {
        // A symbolic link can be made whether or not its target exists.
        std::filesystem::create_symlink(link->target, path);
    } else {
        ASSERT_FALSE(WriteTextFile(path, std::get<std::string>(file.content)));
    }
}

// Whether what Put laid at one path lies at `kept` now, byte for byte, or as the same kind of thing.
void ExpectKept(const InTheWay& file, const std::string& kept) {
    namespace fs = std::filesystem;
    // symlink_status does not follow links. With status, a link would be judged by its target, and
    // a dangling one would look as if nothing were there.
    const fs::file_status status = fs::symlink_status(kept);
    const Unreadable* kind = std::get_if<Unreadable>(&file.content);
    if (const LinkTo* link = std::get_if<LinkTo>(&file.content)) {
        ASSERT_TRUE(fs::is_symlink(status)) << kept;
        EXPECT_EQ(fs::read_symlink(kept), link->target);
    } else if (!kind) {
        // Links were dealt with above, so without a kind the content must be the string, and
        // std::get cannot throw.
        EXPECT_EQ(ReadTextFile(kept), std::get<std::string>(file.content));
    } else if (*kind == Unreadable::Pipe) {
        EXPECT_TRUE(fs::is_fifo(status)) << kept;
    } else if (*kind == Unreadable::LinkToZeros) {
        ASSERT_TRUE(fs::is_symlink(status)) << kept;
        EXPECT_EQ(fs::read_symlink(kept), "/dev/zero");
    } else {
        ASSERT_TRUE(fs::is_regular_file(status)) << kept;
        // One byte over the limit is the smallest size that is refused.
        EXPECT_EQ(fs::file_size(kept), kLargestFile + 1);
        // The level stands at the head of the long file, so comparing that part shows whether the
        // content is still the same.
        const std::string level = LevelOf("1111").ToJson();
        std::string head(level.size(), ' ');
        std::ifstream(kept).read(head.data(), static_cast<std::streamsize>(head.size()));
        EXPECT_EQ(head, level);
    }
}

TEST(MapEditor, PassesOverWhatItCannotReadOrHoldsNoLevelAndSavesBesideIt) {
    const std::string shippedText =
        ReadTextFile(Resources::BakedFolder() + "levels/old_town_0_a.json").value();
    for (const InTheWay& file : FilesThatHoldNoLevel()) {
        SCOPED_TRACE(file.what);
        EditorPlayer player(EditorStart::Anywhere);
        ASSERT_TRUE(CreateFolder(player.Folder()));
        const std::string path = player.Folder() + "old_town_0_a.json";
        // It serves the pipe for as long as it lives, so it must outlast the taps and the save; it
        // goes at the end of the round.
        std::optional<UnreadableFile> unreadable;
        Put(file, path, unreadable);
        // The zone is opened twice during this capture, but the expected text holds a single line:
        // the same fault is not logged again.
        testing::internal::CaptureStderr();
        player.Tap("Zone 0");
        player.Tap("btn_zones");
        player.Tap("Zone 0");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  fmt::format("gravelark: the level {} {}; it is passed over\n", path, file.fault));
        // The file is passed over, so the shipped level takes its row and opens.
        EXPECT_EQ(player.Level().ToJson(), shippedText);
        EXPECT_EQ(player.TextOf("Status"),
                  "old_town_0_a.json " + file.fault + ": the shipped one is listed. SAVE moves it aside.");
        ExpectAllFitsInEveryShape(player, file.what);

        // One placement is removed so that the saved level differs from the shipped one. Otherwise
        // the comparison after reading again could not tell which of the two was opened.
        player.Tap("Placement 0");
        player.Tap("btn_delete");
        testing::internal::CaptureStderr();
        player.Tap("btn_save");
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  fmt::format("gravelark: cannot read {}; it is kept as {}.damaged\n", path, path));
        EXPECT_EQ(player.TextOf("Status"),
                  "Saved old_town_0_a.json. The old file is kept as old_town_0_a.json.damaged.");
        // Setting aside must move the thing itself: a link stays a link and a pipe stays a pipe.
        ExpectKept(file, path + ".damaged");
        EXPECT_EQ(ReadTextFile(path), player.Level().ToJson());
        EXPECT_EQ(player.TextOf("Level 0"), "Old Town - 0 - a");
        // Read again, the saved file stands in the shipped one's place.
        player.Tap("btn_zones");
        player.Tap("Zone 0");
        EXPECT_EQ(player.Level().ToJson(), ReadTextFile(path));
        // The file now reads, so there is nothing left for SAVE to move.
        EXPECT_THAT(player.TextOf("Status"), Not(HasSubstr("aside")));
    }
    for (const Unreadable kind : kEveryUnreadable) {
        SCOPED_TRACE(NameOf(kind));
        // Among the sources it reads their version table, and else the packed one. This one would leave
        // Old Town's first level unplayed.
        EditorPlayer player;
        ASSERT_TRUE(CreateFolder(player.Folder() + "../tables"));
        // If this table were read, key 0 of zone 0 would list b alone, and the status would say
        // that no run plays version a. Its absence shows that the packed table was used.
        const UnreadableFile table(kind, player.Folder() + "../tables/level_versions.csv",
                                   "ZonePosition,Key,Versions\n0,0,b\n");
        player.Tap("Zone 0");
        EXPECT_EQ(player.TextOf("Status"),
                  fmt::format("No level of Old Town in {}. GENERATE makes one.", player.Folder()));
    }
}

// Among the sources no shipped level stands in, and the file is not listed.
TEST(MapEditor, AmongTheSourcesSavingBesideAFileThatHoldsNoLevelKeepsItToo) {
    for (const InTheWay& file : FilesThatHoldNoLevel()) {
        SCOPED_TRACE(file.what);
        EditorPlayer player;
        ASSERT_TRUE(CreateFolder(player.Folder()));
        const std::string path = player.Folder() + "old_town_0_a.json";
        std::optional<UnreadableFile> unreadable;
        Put(file, path, unreadable);
        // What was set aside before takes the first damaged name.
        ASSERT_FALSE(WriteTextFile(path + ".damaged", "older"));
        // With no shipped level to fall back on, the row is missing altogether and the status says
        // so in other words.
        player.Tap("Zone 0");
        const std::string unlisted =
            "old_town_0_a.json " + file.fault + ", so it is not listed. SAVE moves it aside.";
        EXPECT_EQ(player.TextOf("Status"), unlisted);
        EXPECT_FALSE(player.IsVisible("Level 0"));
        // No file of version b is in the way, so the message goes; it belongs to the file name now
        // chosen and returns with version a.
        player.Choose("Version", 1);
        EXPECT_EQ(player.TextOf("Status"), "");
        player.Choose("Version", 0);
        EXPECT_EQ(player.TextOf("Status"), unlisted);

        // No level is open here, so one has to be generated before there is anything to save.
        player.Tap("btn_generate");
        player.Tap("btn_save");
        EXPECT_EQ(player.TextOf("Status"),
                  "Saved old_town_0_a.json. The old file is kept as old_town_0_a.json.damaged-2.");
        // The first free name is taken, so the older .damaged file is not overwritten.
        ExpectKept(file, path + ".damaged-2");
        EXPECT_EQ(ReadTextFile(path + ".damaged"), "older");
        EXPECT_EQ(ReadTextFile(path), player.Level().ToJson());
        EXPECT_EQ(player.TextOf("Level 0"), "Old Town - 0 - a");
        // A file that reads is saved over, as ever.
        player.Tap("btn_save");
        // The file now holds a level, so this save replaces it without setting it aside, and no
        // third name appears.
        EXPECT_EQ(player.TextOf("Status"), "Saved " + path);
        EXPECT_FALSE(std::filesystem::exists(path + ".damaged-3"));
    }
}

// A file that is edited by hand while the editor shows it is looked at again before it is saved over.
TEST(MapEditor, SaveKeepsAFileThatWasSpoiltSinceItWasListed) {
    EditorPlayer player;
    Open(player, LevelOf("000000"));
    const std::string path = player.Folder() + "old_town_0_a.json";
    // The closing brace is missing, and the editor, which listed the file while it was good, has
    // not been told.
    ASSERT_FALSE(WriteTextFile(path, R"({"HeightMap":"0011")"));
    player.Tap("btn_save");
    EXPECT_EQ(player.TextOf("Status"),
              "Saved old_town_0_a.json. The old file is kept as old_town_0_a.json.damaged.");
    EXPECT_EQ(ReadTextFile(path + ".damaged"), R"({"HeightMap":"0011")");
    EXPECT_EQ(ReadTextFile(path), player.Level().ToJson());
    // Saving looks at the file but does not load it: the open ground is still 000000 and not 0011.
    EXPECT_EQ(player.Level().HeightMap, "000000");
}

TEST(MapEditor, SaysWhenNoRunPlaysTheFile) {
    EditorPlayer player;
    player.Tap("Zone 0");
    EXPECT_THAT(player.TextOf("Status"), Not(HasSubstr("No run")));
    const std::string oldTown7 = "No run plays old_town_7_a.json: runs meet Old Town only at key 0.";
    player.Enter("Tunnel", "7");
    // The message follows the tunnel field: it appears at 7, goes at 0 and comes back at 7.
    EXPECT_EQ(player.TextOf("Status"), oldTown7);
    player.Enter("Tunnel", "0");
    EXPECT_EQ(player.TextOf("Status"), "");
    player.Enter("Tunnel", "7");
    EXPECT_EQ(player.TextOf("Status"), oldTown7);
    player.Tap("btn_save");
    // The file is written all the same; the status adds the warning to the usual text.
    EXPECT_EQ(player.TextOf("Status"), "Saved " + player.Folder() + "old_town_7_a.json, which no run plays");
    player.Enter("Tunnel", "0");
    // A report of a save outlasts the change of tunnel, though going to 0 would otherwise clear
    // the status.
    EXPECT_EQ(player.TextOf("Status"), "Saved " + player.Folder() + "old_town_7_a.json, which no run plays");
    EXPECT_EQ(player.Level().TunnelIdx, 0);

    player.Tap("btn_zones");
    player.Tap("Zone 1");
    // Key 5 lies between 3 and 7 in the list of Harbour's keys, so a run passes it by.
    player.Enter("Tunnel", "5");
    EXPECT_EQ(player.TextOf("Status"),
              "No run plays harbour_5_a.json: runs meet Harbour only at keys 1 2 3 7 8 9 13 14 15 19.");
    player.Enter("Tunnel", "3");
    // Versions are chosen by index from 0, so 4 is e, one past the d that the table allows for key
    // 3.
    player.Choose("Version", 4);
    EXPECT_EQ(player.TextOf("Status"),
              "No run plays harbour_3_e.json: level_versions.csv lists a b c d for key 3 of Harbour.");

    // Listed among the sources, it is played from the next build on.
    ASSERT_TRUE(CreateFolder(player.Folder() + "../tables"));
    // The row adds e for zone 1, key 3, so the same choice that was refused above is accepted.
    ASSERT_FALSE(WriteTextFile(player.Folder() + "../tables/level_versions.csv",
                               "ZonePosition,Key,Versions\n1,3,a b c d e\n"));
    // Choosing d and then e again makes the editor judge the file name anew, now against the table
    // just written.
    player.Choose("Version", 3);
    player.Choose("Version", 4);
    EXPECT_EQ(player.TextOf("Status"), "");

    player.Tap("btn_zones");
    // For this zone there is no key to suggest, so the status has a wording of its own.
    player.Tap("Zone 6");
    EXPECT_EQ(player.TextOf("Status"), "No run plays a level of Transition Ground.");
    EXPECT_THAT(player.OverflowingTexts(), IsEmpty());
}

TEST(MapEditor, WorksAmongTheSourcesOnlyWhereItFindsThem) {
    const ScratchFolder scratch;
    const std::string root =
        std::filesystem::path(scratch.Folder()).parent_path().parent_path().string() + "/";
    // The folder is recognised step by step: an empty root and one with a levels folder are both
    // refused, and the version table beside it decides. A table with nothing but its header is
    // enough.
    EXPECT_EQ(LevelSourcesIn(root), std::nullopt);
    ASSERT_TRUE(CreateFolder(scratch.Folder()));
    EXPECT_EQ(LevelSourcesIn(root), std::nullopt) << "a folder named levels is not enough";
    ASSERT_TRUE(CreateFolder(root + "tables"));
    ASSERT_FALSE(WriteTextFile(root + "tables/level_versions.csv", "ZonePosition,Key,Versions\n"));
    // The folder names a scratch path that may contain dots, so it is normalised before the two
    // are compared.
    EXPECT_EQ(LevelSourcesIn(root), std::filesystem::path(scratch.Folder()).lexically_normal().string());
    EXPECT_EQ(LevelSourcesIn(Resources::BakedFolder()), std::nullopt);
}

TEST(MapEditor, SavesEveryShippedLevelExactlyAsItIs) {
    EditorPlayer player;
    const std::string shipped = Resources::BakedFolder() + "levels/";
    const std::vector<std::string> files = ListFiles(shipped, ".json");
    ASSERT_FALSE(files.empty());
    // Without options, copy creates the target folder and takes the files that lie directly in the
    // source, not those in subfolders.
    std::filesystem::copy(shipped, player.Folder());

    const LevelFolder folder(player.Folder());
    const std::vector<ZoneParam>& zones = DataConfigMrg::Instance()->zoneParams();
    std::size_t opened = 0;
    for (int zone = 0; zone < std::ssize(zones); ++zone) {
        player.Editor().OnChangedZone(zone);
        // The test comes before the decrement, so with three levels the body sees 2, 1 and 0.
        // std::ssize gives a signed number, which lets the last decrement reach -1 without
        // wrapping.
        for (auto level = std::ssize(folder.Read(zones, zone)); level-- > 0; ++opened) {
            player.Editor().OnSelectZoneLevel(static_cast<int>(level));
            // The name is made from the opened level's own data, so a wrong tunnel or version
            // inside a file would lead to another file and fail here.
            const std::string name = LevelFolder::FileName(zones[zone], player.Level());
            // Nothing is written: ToJson is the text that SAVE puts on disk, and it must equal the
            // shipped file byte for byte.
            EXPECT_EQ(player.Level().ToJson(), ReadTextFile(shipped + name)) << name;
        }
    }
    // Equal counts show that no shipped file was left out by all the zones.
    EXPECT_EQ(opened, files.size());
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(MapEditor, AFailedSaveIsShownAndListsNothing) {
    EditorPlayer player;
    // A folder with something in it takes the level's name, and a file cannot be renamed over it.
    ASSERT_TRUE(CreateFolder(player.Folder() + "old_town_0_a.json/in_the_way"));
    player.Tap("Zone 0");
    player.Tap("btn_generate");
    player.Tap("btn_save");
    EXPECT_THAT(player.TextOf("Status"), HasSubstr("NOT SAVED: old_town_0_a.json"));
    EXPECT_FALSE(player.IsVisible("Level 0"));
    // No temporary file may be left behind by the failed write.
    EXPECT_THAT(ListFiles(player.Folder(), ""), IsEmpty());
}

TEST(MapEditor, AWriteThatFailsAfterTheOldFileWasSetAsideSaysWhereThatIs) {
    EditorPlayer player;
    // This has no HeightMap, so SAVE sets it aside before it tries to write.
    PutFile(player, "old_town_0_a.json", "{}");
    const std::string path = player.Folder() + "old_town_0_a.json";
    // Where the write would make its temporary file.
    ASSERT_TRUE(CreateFolder(fmt::format("{}.{}.tmp", path, getpid())));
    player.Tap("Zone 0");
    player.Tap("btn_generate");
    player.Tap("btn_save");
    EXPECT_EQ(
        player.TextOf("Status"),
        "NOT SAVED: old_town_0_a.json: Is a directory. The old file is kept as old_town_0_a.json.damaged.");
    EXPECT_EQ(ReadTextFile(path + ".damaged"), "{}");
    // The old name is vacant now, and the .damaged copy is the only one left, so the status has to
    // name it. symlink_status makes sure that not even a dangling link remains.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(path)));
    EXPECT_FALSE(player.IsVisible("Level 0"));
    // Nor does the foot say again that the file is in the way.
    player.Choose("Version", 1);
    player.Choose("Version", 0);
    EXPECT_THAT(player.TextOf("Status"), Not(HasSubstr("SAVE moves it aside")));
}

// Were the write to go ahead, it would replace the file.
TEST(LevelFolder, WritesNothingWhenWhatIsInTheWayCannotBeSetAside) {
    const ScratchFolder scratch;
    ASSERT_TRUE(CreateFolder(scratch.Folder()));
    const std::string path = scratch.Folder() + "old_town_0_a.json";
    ASSERT_FALSE(WriteTextFile(path, "{}"));
    // The function passed in stands for the step that moves a file aside, and it refuses every
    // time.
    const LevelFolder folder(scratch.Folder(), {}, [](const std::string&, std::string*) {
        return std::make_error_code(std::errc::operation_not_permitted);
    });
    ZoneParam oldTown;
    // The name and the default tunnel give old_town_0_a.json, the file that was just laid down.
    oldTown.Name = "Old Town";
    const LevelFolder::Saving saving = folder.Write(oldTown, LevelOf("1111"));
    // The flag tells a failed setting aside from a failed write; in both cases `error` holds the
    // cause.
    EXPECT_TRUE(saving.isKeepingFailed);
    EXPECT_EQ(saving.error, std::errc::operation_not_permitted);
    EXPECT_EQ(ReadTextFile(path), "{}");
    // The old file is alone in the folder: neither a temporary file nor a .damaged one was made.
    EXPECT_THAT(ListFiles(scratch.Folder(), ""), ElementsAre(path));
}

TEST(MapEditor, TheTunnelFieldLoadsALevelOrKeepsTheLayout) {
    EditorPlayer player;
    LevelConfig late = LevelOf("1111");
    late.TunnelIdx = 11;
    PutFile(player, "old_town_11_a.json", late.ToJson());
    Open(player, LevelOf("000000"));

    // The bomb is not saved, so loading the level from its file again would lose it.
    player.Tap("Add/Bomb");
    // Negative input becomes 0, so both entries name the tunnel already open, and nothing is
    // loaded.
    for (const char* same : {"0", "-4"}) {
        player.Enter("Tunnel", same);
        EXPECT_EQ(player.Level().PlacementObjects.size(), 1u)
            << "the same tunnel again must keep unsaved work";
        EXPECT_EQ(player.ValueOf("Tunnel"), "0");
    }

    // A file exists for key 11, so its level replaces the open one.
    player.Enter("Tunnel", "11");
    EXPECT_EQ(player.Level().HeightMap, "1111");
    EXPECT_TRUE(player.SeesText("far: 4/6/8/10"));
    player.Choose("Version", 2);
    // Key 5 has no file, so the ground of key 11 is kept for it. The version returns from c to a,
    // as the file name shows.
    player.Enter("Tunnel", "5");
    EXPECT_EQ(player.Level().HeightMap, "1111");
    EXPECT_EQ(player.TextOf("FileName"), "old_town_5_a.json");

    for (const char* nonsense : {"-4", "abc"}) {
        // Row 1 is the level of key 11. It is opened afresh in each round, because only a change
        // from 11 to 0 loads the level of key 0.
        player.Tap("Level 1");
        EXPECT_EQ(player.ValueOf("Tunnel"), "11");
        player.Enter("Tunnel", nonsense);
        // Text that is no number counts as 0, just like a negative one.
        EXPECT_EQ(player.Level().HeightMap, "000000") << nonsense;
    }
}

TEST(MapEditor, CountsUnlockedZonesAndCutsTheTransitionToLength) {
    EditorPlayer player;
    EXPECT_EQ(player.TextOf("Unlocked"), "/7");
    player.Tap("Zone 6");
    player.Tap("btn_generate");
    // Ground for this zone is cut to 16 columns, whatever the generator's usual length.
    EXPECT_EQ(player.Level().HeightMap.size(), 16u);
    EXPECT_EQ(player.TextOf("FileName"), "transition_ground_0_a.json");

    player.Tap("btn_zone");
    // The zone asks for one potion more than the 100 entered below, so the count drops from 7 to
    // 6.
    player.Enter("PotionRequire", "101");
    player.Tap("btn_zones");
    player.Enter("Potions", "100");
    EXPECT_EQ(player.TextOf("Unlocked"), "/6");
    player.Enter("Potions", "-1");
    EXPECT_EQ(player.TextOf("Unlocked"), "/3");
}

TEST(MapEditor, DrawsRunsOfGroundAndABufferInAGapTooWideToJump) {
    EditorPlayer player;
    // Ground stands in columns 0-1, 5-8 and 13, with gaps of 3 and 4 columns between. Only the gap
    // of 4 gets a buffer, in its last column, 12, and the buffer is named after the ground that
    // follows it. Ground is drawn 0.05 narrower than its columns: 4 become 3.95.
    Open(player, LevelOf("00...1111....1"));
    std::vector<std::string> drawn;
    for (const EditorSampleObject* sample : FindObjectsOfType<EditorSampleObject>()) {
        drawn.push_back(fmt::format("{} at {:.2f},{:.2f} is {:.2f}x{:.2f}", sample->GetObject().Name(),
                                    sample->mapPos().x, sample->mapPos().y, sample->size().x,
                                    sample->size().y));
    }
    EXPECT_THAT(drawn,
                ElementsAre("Ground_0x2 at 0.00,0.00 is 1.95x1.00", "Ground_5x4 at 5.00,1.20 is 3.95x2.20",
                            "GroundBuffer_13x1 at 12.00,-3.10 is 1.00x2.20",
                            "Ground_13x1 at 13.00,1.20 is 0.95x2.20"));
}

TEST(MapEditor, TheSelectionFollowsItsPlacementThroughTheList) {
    EditorPlayer player;
    // The numbers are a size of 1 by 1, column 3, row 0 and a count of 1.
    const PlacementObjectInfo bomb{ObjectType::Bomb, 1, 1, 3, 0, 1};
    Open(player, LevelOf(std::string(100, '0'), {bomb, bomb}));
    // The scrolled road makes the new vehicle land in column 2, ahead of both bombs, so it becomes
    // the first in the list.
    Road().SetOffset(250);
    player.Tap("Add/Vehicle");
    EXPECT_THAT(Columns(player.Level()), ElementsAre(2, 3, 3));
    // For a vehicle the count picks the kind, and the size follows from it, as the lookup in
    // VEHICLE_ZONES below shows.
    player.Enter("Count", "4");
    EXPECT_TRUE(player.SeesText("Vehicle.AIR_PLANE"));

    // Two steps right take the vehicle from column 2 to 4, past the bombs, so it moves to the end
    // of the list while it stays selected. The second Up has no effect, as row 1 is the top.
    for (const Key key : {Key::Right, Key::Right, Key::Up, Key::Up}) player.PressKey(key);
    const Vector2 size = GameDefines::VEHICLE_ZONES[4];
    EXPECT_THAT(player.Level().PlacementObjects,
                ElementsAre(bomb, bomb, PlacementObjectInfo{ObjectType::Vehicle, size.x, size.y, 4, 1, 4}));

    // From 97 the two steps right end at 98, where the vehicle is stopped before the end of the
    // 100 columns, and Down stops at row 0.
    player.Enter("Column", "97");
    for (const Key key : {Key::Right, Key::Right, Key::Down, Key::Down}) player.PressKey(key);
    EXPECT_EQ(player.ValueOf("Column"), "98");
    EXPECT_EQ(player.ValueOf("Row"), "0");
    EXPECT_TRUE(player.IsVisible("Vehicle.98"));

    player.Tap("Placement 0");
    player.Seconds(0.1f);
    // Both bombs share this name and column. One click and one step left must move just one of
    // them, to column 2, and sort it in front of the other.
    player.Tap("Bomb.3/Box");
    player.PressKey(Key::Left);
    EXPECT_THAT(Columns(player.Level()), ElementsAre(2, 3, 98));
}

TEST(MapEditor, SurvivesWildFilesAndWildNumbers) {
    constexpr int kHuge = std::numeric_limits<int>::max();
    EditorPlayer player;
    // No zone is open yet, so these three handlers have no level to work on; they must do nothing,
    // and not even create the folder.
    player.Editor().OnGenerateMap();
    player.Editor().OnChangedFieldValue(0);
    player.Editor().OnSaveLevel();
    EXPECT_FALSE(std::filesystem::exists(player.Folder()));

    // The ground has a height that is not a digit, and the placements have a negative count, a
    // size near the largest float, the largest int as row, count and column, and a type outside
    // the enum.
    LevelConfig wild = LevelOf("0000?000", {{ObjectType::Vehicle, 1, 1, 0, 0, -7},
                                            {ObjectType::Human, 3e38f, -1, 1, kHuge, kHuge},
                                            {static_cast<ObjectType>(kHuge), 1, 1, kHuge, 0, 0}});
    // These contradict the file name. The row still reads "Old Town - 0 - a", so the name decides
    // where a level belongs.
    wild.ZoneIdx = 99;
    wild.TunnelIdx = -5;
    wild.Version = u'/';
    PutFile(player, "old_town_1_a.json", "{ not a level");
    // At about 100 kB this is well below the size limit, so it is its 100,000 columns that keep it
    // off the list.
    PutFile(player, "old_town_2_a.json", LevelOf(std::string(100'000, '0')).ToJson());
    Open(player, wild);
    EXPECT_EQ(player.TextOf("Level 0"), "Old Town - 0 - a");
    EXPECT_FALSE(player.IsVisible("Level 1"));

    player.Tap("Placement 0");
    player.Enter("Count", "9");
    // A count above the range is brought down to its top, 8.
    EXPECT_EQ(player.ValueOf("Count"), "8");
    player.Tap("Placement 1");
    player.Enter("Count", std::to_string(kHuge));
    // "nan" may parse as a float, and it must not get into the level; it becomes 0.
    player.Enter("Height", "nan");
    EXPECT_EQ(player.ValueOf("Height"), "0");
    player.Tap("Placement 2");
    player.PressKey(Key::Right);

    player.Enter("Tunnel", std::to_string(kHuge));
    // The first pair fixes the element type of the list, so the second can be given in plain
    // braces.
    for (const auto& [tab, fields] :
         {std::pair{"btn_zone", std::vector{"ShortJump", "ImposibleJump", "SwitchLane"}},
          {"btn_tunnel", {"MinSizeHuman", "NumVehicles", "MinVehicleSize", "NumBombGroup"}}}) {
        player.Tap(tab);
        for (const char* field : fields) player.Enter(field, std::to_string(kHuge));
    }
    // With such numbers the generator must still come to an end and give a level that can be
    // saved.
    player.Tap("btn_generate");
    player.Tap("btn_save");
    EXPECT_THAT(player.TextOf("Status"), HasSubstr("Saved"));
}

TEST(MapEditor, TheMouseWheelScrollsTheRoadSidewaysAsFarAsADragWould) {
    EditorPlayer player;  // a screen pixel is a canvas pixel
    player.Tap("Zone 0");
    player.Tap("btn_generate");
    const ScrollView& road = Road();
    const Vector2 over = player.CenterOf("Road");
    // The road is shown smaller than it is laid out: a drag of one notch's length moves its offset further.
    player.Press(over);
    // The finger moves left by one notch in four equal steps.
    for (int step = 1; step <= 4; ++step)
        player.MoveTo(over - Vector2{ScrollView::kWheelNotch * step / 4, 0});
    // Holding still before the release keeps the road from being thrown on, which would add to the
    // offset.
    player.Seconds(0.5f);
    player.Release();
    ASSERT_TRUE(player.Until([&] { return !road.IsMoving(); }));
    // The offset after a drag of one notch's length is the unit for the wheel checks below.
    const float notch = road.Offset();
    ASSERT_GT(notch, ScrollView::kWheelNotch);

    player.Wheel(over, {0, -3});
    // The road stood at one notch, and three more make four.
    EXPECT_FLOAT_EQ(road.Offset(), 4 * notch)
        << "a plain wheel turned toward the user, as a drag to the left";
    player.Wheel(over, {-1, 0});
    EXPECT_FLOAT_EQ(road.Offset(), 3 * notch) << "a sideways wheel";
    player.Wheel(over, {0, 5});
    // Five notches back from three would give minus two; the offset stops at 0.
    EXPECT_EQ(road.Offset(), 0);
}

}  // namespace
}  // namespace gravelark
