// Loads what is packed with the game through the real loaders, and holds it against what the code asks for.
#include <gmock/gmock.h>

#include <filesystem>
#include <regex>
#include <set>

#include "data/profile/local_player_profile.h"
#include "foundation/kit/views.h"
#include "platform/scene/game_object.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/skeleton_data.h"
#include "platform/storage/files.h"
#include "run/core/run.h"
#include "support/game/app_player.h"
#include "support/game/bot.h"
#include "support/game/run_player.h"

namespace gravelark {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

// The first group of each match in the game's code. Only lines with the `cue` are searched, for speed.
std::set<std::string> NamesInTheCode(std::string_view cue, const char* pattern) {
    // The sources are read as text, line by line, so a call that is broken before its name is not
    // found. The cue must occur in every line that the pattern is meant to match, or names are
    // missed.
    const std::regex regex(pattern);
    std::set<std::string> names;
    for (const fs::directory_entry& file : fs::recursive_directory_iterator(GRAVELARK_SOURCES)) {
        if (!file.is_regular_file()) continue;
        std::istringstream lines(ReadTextFile(file.path()).value());
        for (std::string line; std::getline(lines, line);) {
            if (line.find(cue) == line.npos) continue;
            // Names in a trailing comment do not count. Without a comment, find gives npos and the
            // whole line stays. The cut comes before the search because the match iterators point
            // into the line.
            line = line.substr(0, line.find("// "));
            for (std::sregex_iterator match(line.begin(), line.end(), regex), end; match != end; ++match)
                names.insert(match->str(1));
        }
    }
    // Guards the callers' loops: if the pattern no longer fitted the code, they would go round
    // zero times and pass.
    EXPECT_THAT(names, testing::Not(IsEmpty())) << pattern;
    return names;
}

// The ninja logs its ordinary hits as errors.
std::vector<std::string> RealProblems(HeadlessPlayer& player) {
    // This erases from the player's own list, so the lines are gone for later readers as well.
    std::erase_if(player.Problems(), [](const std::string& line) { return line.starts_with("Ninja: "); });
    return player.Problems();
}

TEST(Content, EverySpriteRigAndAnimationThatTheCodeNamesExists) {
    HeadlessPlayer player;
    // The pattern needs no closing quote and ends on a word character. A literal
    // "sprites/ground_tiles/" to which the code adds a number is therefore taken as
    // sprites/ground_tiles, which may load as a set instead of a single sprite.
    for (const std::string& path : NamesInTheCode("\"sprites/", R"re("(sprites/[\w/]*\w)")re"))
        EXPECT_TRUE(LoadSprite(path) || !LoadSprites(path).empty()) << path;
    for (const std::string& path : NamesInTheCode("\"rigs/", R"re("(rigs/\w+)")re"))
        EXPECT_TRUE(SkeletonData::Load(path)) << path;

    // The names from all rigs go into one set, so the check below shows that some rig has the
    // animation, not that the rig which plays it does.
    std::set<std::string> animations;
    for (const fs::directory_entry& file : fs::directory_iterator(Resources::BakedFolder() + "rigs")) {
        if (!file.is_regular_file()) continue;
        const auto data = SkeletonData::Load("rigs/" + file.path().stem().string());
        ASSERT_TRUE(data) << file;
        for (const RigAnimation& animation : data->rig.animations) animations.insert(animation.name);
    }
    constexpr char kPlayed[] = R"re((?:SetAnimation|Play\w*Anim|PlayOnce)\((?:\w+\()?"(\w+)")re";
    // A literal may be only the first part of a name, with a skin number added in the code:
    // "Move_" is not an animation, but "Move_1" is, and that is enough here.
    for (const std::string& name : NamesInTheCode("(\"", kPlayed))
        EXPECT_TRUE(animations.contains(name) || animations.contains(name + "1")) << name;
}

TEST(Content, EveryZombieHasEveryMoveAndAPlaceForItsHat) {
    HeadlessPlayer player;
    const std::pair<const char*, std::vector<std::string>> rigs[] = {
        {"rigs/zombie", {"Move_", "Lowjump_", "Jump_", "Collide_", "Die_Car_", "Die_Bomb_"}},
        {"rigs/zombie_large", {"Move_", "Idle_"}},
        {"rigs/balloon", {"Move_", "Up_", "Down_"}}};
    for (const auto& [path, moves] : rigs) {
        const Rig& rig = SkeletonData::Load(path)->rig;
        // The skin number is part of each name. Skin 3 of rigs/zombie, for example, needs the slot
        // Hat_3 and the animations Move_3 to Die_Bomb_3.
        for (int skin = 1; skin <= 12; ++skin) {
            const std::string number = std::to_string(skin);
            EXPECT_NE(IndexOfName(rig.slots, "Hat_" + number), kNoIndex) << path << skin;
            for (const std::string& move : moves)
                EXPECT_NE(IndexOfName(rig.animations, move + number), kNoIndex) << path << move << skin;
        }
    }
}

TEST(Content, EveryViewAndTemplateThatTheCodeNamesCanBeBuilt) {
    AppPlayer player;
    player.ReachMenu();
    // Takes names from constants, such as kViewName = "Leaderboard", and from literals passed
    // straight to the calls listed.
    constexpr char kView[] =
        R"re((?:k\w*View(?:Name)? = |(?:Show|Hide|Find)View\(|IsViewVisible\()"(\w+)")re";
    for (const std::string& name : NamesInTheCode("View", kView)) EXPECT_TRUE(FindView(name)) << name;

    // A name that opens a brace is that of a template which its user keeps for itself.
    for (const std::string& path : NamesInTheCode("s/", R"re([^{]"((?:preloads|effects)/\w*[a-z])")re"))
        EXPECT_TRUE(Resources::Current().FindTemplate(path)) << path;
    // Builds the templates in these folders whether or not a literal names them. What goes wrong
    // in building one shows in the player's problems, checked after the loop.
    for (const char* folder : {"preloads", "effects", "prefabs", "Theme"}) {
        for (const ObjectTemplate& each : Resources::Current().TemplatesIn(folder))
            each.Instantiate().Destroy();
    }
    EXPECT_THAT(player.Problems(), IsEmpty());
}

TEST(Content, ARunThroughEveryThemeAndFormMissesNothing) {
    using enum BonusType;
    std::vector forms{Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ};
    AppPlayer player;
    player.ReachMenu([&](UserData& data) {
        std::fill_n(data.ownThemes().begin(), 6, true);
        for (const BonusType form : forms) BuyBonusLevel(data, form, kUpgradesPerForm - 1);
    });
    player.StartRun();
    Gameplay& game = player.Game();
    Bot bot(player);
    std::set<int> themes;
    // The theme is noted before the form is gained, so each round samples the tunnel it starts in:
    // eight forms give eight samples, among which all six themes must appear. The tunnel index is
    // expected to be 1 after the first form and 8 after the last.
    for (int tunnel = 1; const BonusType form : forms) {
        themes.insert(game.CurrentThemeGroundTileIndex());
        ASSERT_TRUE(bot.PlayFor(3));
        game.OnGainBonus(form);
        ASSERT_TRUE(bot.PlayUntil([&] { return game.realTunnelIdx() == tunnel; })) << ToString(form);
        ++tunnel;
    }
    EXPECT_EQ(themes.size(), 6);
    EXPECT_THAT(RealProblems(player), IsEmpty());
}

}  // namespace
}  // namespace gravelark
