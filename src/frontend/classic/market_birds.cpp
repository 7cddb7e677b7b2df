/*
 * Shows the birds as folding rows under kind headers, beside two perches for the equipped birds.
 * The profile holds the truth about eggs and equipped birds; rows and perches only copy it, so a
 * change is written to the profile first and RefreshInfo then reads everything back. Setup makes
 * the rows on its first run and merely refills them later. A bird's id is its index in the config
 * table and also the index of its row.
 */
#include "frontend/classic/market_birds.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/kit/screens.h"
#include "frontend/classic/bird_rules.h"
#include "frontend/classic/main_menu.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr int kRowPipGroups = 4;
constexpr Color kUnownedTint{0.5f, 0.5f, 0.5f, 1};

void AddKindHeader(GameObject& list, BirdKind kind) {
    // Indexed by the number of the kind, so the colours must stay in the order of the enum.
    constexpr std::array kKindColors{kCream, kLime, kSky, kPink, kGold};
    Text& name = MarketBirdKindHeader::Build(list).kindNameText();
    name.SetText(KindName(kind));
    name.SetColor(ValueAt(kKindColors, ToInt(kind)));
}

// A bird with a single description does the same at every level.
std::string LevelText(const BirdInfo& bird, int eggs) {
    if (eggs <= 0)
        return bird.Kind == BirdKind::Classic ? "Hatch an egg to find this bird."
                                              : "Fuse two birds to find this one.";
    // Eggs beyond the top level change nothing in the text. One egg is level 1 and reads
    // LevelDesc[0], so the table needs an entry, even an empty one, for each level up to
    // kMaxBirdLevel.
    const int level = std::min(eggs, kMaxBirdLevel);
    const std::string& own = bird.LevelDesc[level - 1];
    return "Level " + std::to_string(level) + ": " + (own.empty() ? bird.LevelDesc.front() : own);
}

}  // namespace

MarketBirdKindHeader& MarketBirdKindHeader::Build(GameObject& list) {
    Text& name = Label(list, "KindHeader", Sized(480, 44), "", Outlined(32));
    auto& header = name.GetObject().AddComponent<MarketBirdKindHeader>();
    header.m_kindNameText = name;
    return header;
}

MarketBirdEntry& MarketBirdEntry::Build(GameObject& object) {
    auto& row = object.AddComponent<MarketBirdEntry>();
    // Comes first, as it makes the big layer that the level text and the buttons are placed on.
    row.BuildCard();
    row.m_pips.Build(row, TopLeft(kTextLeft, 106, 326, 32), kRowPipGroups);
    row.m_equippedMark = Icon(row, "Equipped", TopLeft(6, 8, 42, 42), "tick").GetObject();

    // Parts on this layer show only while the row is open; the pips and the tick sit on the row
    // itself and show in both forms.
    GameObject& open = *row.m_bigLayer;
    row.m_levelText = Label(open, "Level", TopBand(148, 66, 20), "", Body(22, kBrown));
    // Both buttons take the same place, and FillInfo shows one at most: unequip for an equipped
    // bird, equip for an owned one, neither for a bird without eggs.
    row.m_equipButton = TextButton(open, "btn_equip", Bottom(0, 22, 260, 76), "EQUIP");
    row.m_unequipButton = TextButton(open, "btn_unequip", Bottom(0, 22, 260, 76), "UNEQUIP", Tone::Red);
    return row;
}

void MarketBirdEntry::Setup(int birdId) {
    m_birdId = birdId;
    m_iconImage->SetSprite(BirdSprite(birdId));
    FillInfo();
    Collapse();
}

// Leaves the fold alone, so a refresh after equipping does not close the row the player has open.
// Setup must have set the id.
void MarketBirdEntry::FillInfo() {
    const BirdInfo& bird = DataConfigMrg::Instance()->birdInfos()[m_birdId];
    const int eggs = EggCount(m_birdId);
    m_nameText->SetText(bird.Name);
    m_descText->SetText(bird.Tip);
    m_levelText->SetText(LevelText(bird, eggs));
    m_iconImage->SetColor(eggs > 0 ? kWhite : kUnownedTint);
    m_pips.Show(eggs);

    const bool equipped = GameData().equipedBird0() == m_birdId || GameData().equipedBird1() == m_birdId;
    m_equippedMark->SetActive(equipped);
    m_unequipButton->GetObject().SetActive(equipped);
    m_equipButton->GetObject().SetActive(!equipped && eggs > 0);
}

BaseMarketPanel& MarketBirdPanel::Build(Parent shelf) {
    auto& panel = Assemble<MarketBirdPanel>(shelf, "Birds");
    // The margins make room for the perches and buttons. Upright, the buttons end at 100 + 68 =
    // 168 above a list that starts at 174; sideways, they take 12 + 240 = 252 of the 256 at the
    // right.
    PutBothWays(*panel.m_list, Fill(4, 174, 4, 4), Fill(4, 4, 256, 4));

    const auto corner = [&](std::string_view name, const Place& inPortrait,
                            const Place& inLandscape) -> GameObject& {
        GameObject& place = Group(panel, name);
        PutBothWays(place, inPortrait, inLandscape);
        return place;
    };
    panel.m_slots = {BuildPerch(corner("slot_1", Top(-124, 12, 240, 80), TopRight(12, 12, 240, 100))),
                     BuildPerch(corner("slot_2", Top(124, 12, 240, 80), TopRight(12, 120, 240, 100)))};
    TextButton(corner("Egg", Top(-124, 100, 240, 68), BottomRight(12, 92, 240, 72)), "btn_egg", Fill(),
               "BUY EGG", Tone::Blue, "egg")
        .OnClick([&panel] { panel.OnBuyButtonClicked(); });
    TextButton(corner("Fuse", Top(124, 100, 240, 68), BottomRight(12, 12, 240, 72)), "btn_fusion", Fill(),
               "FUSION", Tone::Orange, "bolt")
        .OnClick([&panel] { panel.OnFusionButtonClicked(); });
    return panel;
}

MarketBirdPanel::Perch MarketBirdPanel::BuildPerch(GameObject& place) {
    Panel(place, "Plate", Fill(), Surface::CardPurple);
    Icon(place, "Nest", Left(10, -12, 76, 34), "sprites/classic/egg/nest");
    // The name and the vacancy text lie on the same spot; the vacancy text is enabled only while
    // there is no picture.
    return {Icon(place, "Bird", Left(17, 9, 62, 56), Sprite{}),
            Label(place, "Name", Fill(92, 8, 12, 14), "", Outlined(26)),
            Label(place, "Vacancy", Fill(92, 8, 12, 14), "Empty nest", Outlined(20))};
}

void MarketBirdPanel::BuildRows() {
    const std::vector<BirdInfo>& birds = DataConfigMrg::Instance()->birdInfos();
    for (int id = 0; HasIndex(birds, id); ++id) {
        // Expects the table to be grouped by kind: birds of kinds A, A, B get headers before 0 and
        // 2, while a kind that came back later would get a second header.
        if (id == 0 || birds[id].Kind != birds[id - 1].Kind) AddKindHeader(ContentHolder(), birds[id].Kind);
        // Grows by a single row, so that each row lands below the header just added and not above
        // it.
        GrowList(m_birdEntries, id + 1);
        // Bound here, once for each row, and not in Setup, which may run again.
        m_birdEntries[id]->equipButton().OnClick([this, id] { OnEquipBird(id); });
        m_birdEntries[id]->unequipButton().OnClick([this, id] { OnUnequipBird(id); });
    }
}

void MarketBirdPanel::Setup() {
    if (m_birdEntries.empty()) BuildRows();
    for (int id = 0; HasIndex(m_birdEntries, id); ++id) m_birdEntries[id]->Setup(id);
    ReloadEquipedBird();
}

void MarketBirdPanel::RefreshInfo() {
    for (MarketBirdEntry* entry : m_birdEntries) entry->FillInfo();
    ReloadEquipedBird();
}

void MarketBirdPanel::ReloadEquipedBird() {
    const std::array equipped{GameData().equipedBird0(), GameData().equipedBird1()};
    for (std::size_t slot = 0; slot < m_slots.size(); ++slot) {
        // A perch counts as vacant when its bird has no sprite; the id is not compared with
        // kNoBird here.
        const Sprite picture = BirdSprite(equipped[slot]);
        m_slots[slot].name->SetText(BirdName(equipped[slot]));
        m_slots[slot].picture->SetSprite(picture);
        m_slots[slot].picture->GetObject().SetActive(static_cast<bool>(picture));
        m_slots[slot].vacancy->SetEnabled(!picture);
    }
}

void MarketBirdPanel::OnBuyButtonClicked() {
    if (MainMenu* menu = MainMenu::Instance()) menu->OnShowBuyEggPopup();
}

void MarketBirdPanel::OnFusionButtonClicked() {
    if (MainMenu* menu = MainMenu::Instance()) menu->OnShowFusionEggPopup();
}

void MarketBirdPanel::OnEquipBird(int birdId) {
    UserData& profile = GameData();
    // With a bird in slot 0 only, the new one goes to slot 1. Nothing here stops the same bird
    // from taking both slots; that rests on FillInfo hiding the equip button of an equipped bird.
    if (profile.equipedBird0() == kNoBird) {
        profile.SetEquipedBird0(birdId);
    } else if (profile.equipedBird1() == kNoBird) {
        profile.SetEquipedBird1(birdId);
    } else {
        // Both slots are full: the profile is unchanged, so there is nothing to redraw.
        return;
    }
    RefreshInfo();
}

void MarketBirdPanel::OnUnequipBird(int birdId) {
    if (UnequipBird(birdId)) RefreshInfo();
}

}  // namespace gravelark
