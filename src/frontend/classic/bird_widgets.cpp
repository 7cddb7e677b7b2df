/*
 * Looks up a bird's picture, name and egg count by its id, empties the slot it is equipped in, and
 * draws egg counts as rows of pips. EggPips builds a fixed number of MarketBirdLevelGroup trays
 * once, and Show then only switches groups and pips on and off, so Build must come first.
 */
#include "frontend/classic/bird_widgets.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "frontend/classic/bird_rules.h"

namespace gravelark {

using namespace kit;

Sprite BirdSprite(int birdId) {
    return LoadSprite("sprites/birds/" + std::to_string(birdId));
}

std::string BirdName(int birdId) {
    const BirdInfo* bird = ElementAt(DataConfigMrg::Instance()->birdInfos(), birdId);
    return bird ? bird->Name : "";
}

int EggCount(int birdId) {
    return ValueAt(GameData().ownedEggs(), birdId);
}

// Slot 0 is looked at first and only one slot is emptied per call.
bool UnequipBird(int birdId) {
    UserData& profile = GameData();
    if (profile.equipedBird0() == birdId) {
        profile.SetEquipedBird0(kNoBird);
    } else if (profile.equipedBird1() == birdId) {
        profile.SetEquipedBird1(kNoBird);
    } else {
        return false;
    }
    return true;
}

MarketBirdLevelGroup& MarketBirdLevelGroup::Build(Parent row, float height) {
    // Sizes follow from the height: at 50 the pips stand 33 apart in a tray 119 wide.
    const float step = height * 0.66f;
    Image& tray = Panel(row, "LevelGroup", Sized(kPips * step + height * 0.4f, height), Surface::Pill);
    auto& group = tray.GetObject().AddComponent<MarketBirdLevelGroup>();
    for (int pip = 0; pip < kPips; ++pip) {
        // Counting from `pip - 1` puts the middle one of the three at the centre, so this offset
        // depends on `kPips` being 3.
        const Place place = At(static_cast<float>(pip - 1) * step, 0, step, height * 0.74f);
        // The hollow is not kept in `m_levels`, so it stays in view when SetLevel switches its pip
        // off.
        Icon(tray, "Hollow", place, "sprites/classic/egg/pip_empty");
        group.m_levels.emplace_back(Icon(tray, "Pip", place, "sprites/classic/egg/pip").GetObject());
    }
    return group;
}

void MarketBirdLevelGroup::SetLevel(int level) {
    for (int pip = 0; pip < kPips; ++pip) m_levels[pip]->SetActive(pip < level);
}

void EggPips::Build(Parent parent, const Place& place, int groups) {
    GameObject& row = Row(parent, "Pips", place, {.spacing = 4, .along = Align::Start});
    for (int i = 0; i < groups; ++i)
        m_levelGroups.emplace_back(MarketBirdLevelGroup::Build(row, place.size.y));
}

// Fills the groups from the first on and hides those left empty. Five eggs over three groups show
// as 3, 2 and a hidden one; eggs beyond the last group are not shown. A full group equals
// `kEggsPerFusion`, but the two constants are set separately.
void EggPips::Show(int eggs) const {
    for (MarketBirdLevelGroup* group : m_levelGroups) {
        const int level = std::clamp(eggs, 0, MarketBirdLevelGroup::kPips);
        group->GetObject().SetActive(level > 0);
        group->SetLevel(level);
        eggs -= level;
    }
}

}  // namespace gravelark
