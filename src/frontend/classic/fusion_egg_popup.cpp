/*
 * Lets the player pick two birds and fuses their eggs into one of another bird. Show clears both
 * picks through OnCancel, and Reload lists what may be picked next. The first OnSelectBird fills
 * the left side and reloads the list against it; the second fills the right side and swaps the
 * list for the confirming buttons. OnConfirm takes the eggs, saves, has the menu open the hatching
 * popup and closes this one. While m_leftBirdId is kNoBird, the next pick is the first.
 */
#include "frontend/classic/fusion_egg_popup.h"

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/kit/kit.h"
#include "foundation/popups/ui_helper.h"
#include "frontend/classic/main_menu.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr int kFusionPipGroups = 4;
constexpr float kSideOffset = 104;
constexpr Vector2 kSideSize{150, 170};

}  // namespace

void FusionEntry::Build(GameObject& object) {
    Put(object, Sized(400, 100));
    object.AddComponent<Image>(SurfaceSprite(Surface::Card));
    auto& entry = object.AddComponent<FusionEntry>();
    entry.m_button = object.AddComponent<Button>().SetPressedScale(0.97f);
    entry.m_picture = Icon(object, "Bird", Left(14, 3, 80, 74), Sprite{});
    entry.m_nameText = Label(object, "Name", Fill(106, 10, 80, 56), "", Body(26, kPurple).Left());
    entry.m_pips.Build(object, BottomLeft(106, 20, 280, 28), kFusionPipGroups);
    entry.m_subLayer =
        Label(object, "Spare", TopRight(14, 12, 70, 28), "spare", Body(19, kBrown).Right()).GetObject();
}

void FusionEntry::Setup(int birdId) {
    m_nameText->SetText(BirdName(birdId));
    m_picture->SetSprite(BirdSprite(birdId));
    m_pips.Show(EggCount(birdId));
    // A bird with exactly kPips eggs is not marked; it takes at least one more.
    m_subLayer->SetActive(EggCount(birdId) > MarketBirdLevelGroup::kPips);
}

void FusionEggPopup::Build(GameObject& object) {
    auto& popup = Assemble<FusionEggPopup>(object, "Fusion");
    const Place portrait = At(0, -10, 500, 760);
    const DialogParts dialog = Dialog(popup, portrait, "FUSION", {.ribbon = Tone::Purple});
    PutBothWays(dialog.panel, portrait, At(0, -14, 880, 464));
    popup.m_closeButton = dialog.close->OnClick([&popup] { popup.Hide(); });

    GameObject& bench = Group(dialog, "Bench");
    PutBothWays(bench, Top(0, 6, 400, 262), Left(0, 0, 384, 290));
    popup.BuildSides(bench);
    GameObject& area = Group(dialog, "Choices");
    // The choices lie under the bench in the tall layout and beside it in the wide one. The bench
    // ends at 6 + 262 = 268 or at 384, and the choices start at 276 or 398, so a change to one
    // place needs the other checked.
    PutBothWays(area, Fill(0, 276, 0, 0), Fill(398, 4, 0, 0));
    popup.BuildChoices(area);
}

void FusionEggPopup::BuildSides(GameObject& bench) {
    // x is -104 for the first side and 104 for the second, and its sign also picks the well's
    // name.
    float x = -kSideOffset;
    for (Side& side : m_selected) {
        Image& well =
            Panel(bench, x < 0 ? "Left" : "Right", Top(x, 8, kSideSize.x, kSideSize.y), Surface::Well);
        Icon(well, "Nest", Bottom(0, 42, 120, 48), "sprites/classic/egg/nest");
        GameObject& layer = Group(well, "Selected");
        side = {layer, Icon(layer, "Bird", Top(0, 14, 100, 92), Sprite{}),
                Label(layer, "Name", BottomBand(8, 32, 8), "", Body(24))};
        x = kSideOffset;
    }
    Icon(bench, "Plus", Top(0, 72, 42, 42), "plus");
    // Only one ring is drawn, on the left at -104. Scaling its group by -1 in x mirrors it to 104,
    // over the right side.
    GameObject& marker = Group(bench, "Side");
    Panel(marker, "Ring", Top(-kSideOffset, 3, kSideSize.x + 10, kSideSize.y + 10), Surface::Select);
    m_sideTF = marker.GetTransform();
    Label(bench, "Rule", BottomBand(0, 72),
          "Three eggs from each of two birds of a kind make one of the next kind.", Body(21));
}

void FusionEggPopup::BuildChoices(GameObject& area) {
    Panel(area, "Well", Fill(), Surface::Well);
    m_list = ScrollLine(area, "Selector", Fill(4), Axis::Vertical, 6);
    m_selectorLayer = m_list->GetObject();
    // The list starts with one entry, and Reload resizes it to the number of candidates.
    m_fusionEntries = {
        m_list->Content().GetObject().AddChild("Entry", FusionEntry::Build).GetComponent<FusionEntry>()};

    m_emptyLayer = Group(area, "Empty", Sized(380, 260));
    Sway(Icon(*m_emptyLayer, "Egg", Top(0, 0, 110, 134), "sprites/classic/egg/whole"));
    Label(*m_emptyLayer, "Words", BottomBand(0, 110), "Nothing to fuse yet.\nHatch more eggs!", Body(26));

    m_confirmingLayer = Group(area, "Confirming", Sized(400, 320));
    Sunburst(*m_confirmingLayer, "Light", Top(0, -16, 220, 220), kPurple);
    Pulse(Icon(*m_confirmingLayer, "Egg", Top(0, 18, 124, 150), "sprites/classic/egg/fused"));
    Label(*m_confirmingLayer, "Words", Bottom(0, 92, 380, 40), "Fuse these two?", Body(27));
    TextButton(*m_confirmingLayer, "btn_cancel", Bottom(-98, 4, 186, 74), "CANCEL", Tone::Red)
        .OnClick([this] { OnCancel(); });
    TextButton(*m_confirmingLayer, "btn_confirm", Bottom(98, 4, 186, 74), "FUSE").OnClick([this] {
        OnConfirm();
    });
}

void FusionEggPopup::Show() {
    Open();
    OnCancel();
}

// Also gives a newly opened popup its starting state. The ids are cleared before Reload, which
// chooses its candidates by m_leftBirdId.
void FusionEggPopup::OnCancel() {
    m_leftBirdId = m_rightBirdId = kNoBird;
    m_closeButton->GetObject().SetActive(true);
    m_sideTF->SetLocalScale(1);
    for (const Side& side : m_selected) side.layer->SetActive(false);
    Reload();
}

void FusionEggPopup::Reload() {
    const std::vector<int> candidates =
        FusionCandidates(DataConfigMrg::Instance()->birdInfos(), GameData().ownedEggs(), m_leftBirdId);
    m_confirmingLayer->SetActive(false);
    m_selectorLayer->SetActive(!candidates.empty());
    m_emptyLayer->SetActive(candidates.empty());
    // The list may have new contents, so it starts from the top again.
    m_list->SetOffset(0);

    UIHelper::ResizeListEntries(m_fusionEntries, static_cast<int>(candidates.size()));
    for (std::size_t k = 0; k < candidates.size(); ++k) {
        FusionEntry& entry = *m_fusionEntries[k];
        const int birdId = candidates[k];
        entry.GetObject().SetName("bird_" + std::to_string(birdId));
        // Entries are reused from one reload to the next. Without the clearing, a click would also
        // select the bird that the entry showed before.
        entry.button().onClick.Clear();
        entry.button().OnClick([this, birdId] { OnSelectBird(birdId); });
        entry.Setup(birdId);
    }
}

void FusionEggPopup::ShowSide(const Side& side, int birdId) const {
    side.layer->SetActive(true);
    side.picture->SetSprite(BirdSprite(birdId));
    side.name->SetText(BirdName(birdId));
}

void FusionEggPopup::OnSelectBird(int birdId) {
    if (m_leftBirdId == kNoBird) {
        ShowSide(m_selected[0], birdId);
        m_sideTF->SetLocalScale({-1, 1});
        // Must be set before Reload, or the list would still offer first picks.
        m_leftBirdId = birdId;
        Reload();
        return;
    }
    ShowSide(m_selected[1], birdId);
    m_rightBirdId = birdId;
    // While the fusion waits to be confirmed the close button is gone, and the back key takes the
    // picks back instead of closing.
    m_closeButton->GetObject().SetActive(false);
    m_selectorLayer->SetActive(false);
    m_confirmingLayer->SetActive(true);
}

void FusionEggPopup::OnConfirm() {
    std::vector<int>& eggs = GameData().ownedEggs();
    const int result =
        FusionResult(DataConfigMrg::Instance()->birdInfos(), m_leftBirdId, m_rightBirdId).value_or(kNoBird);
    // With no result, or one that has no place in the egg list, the picks are dropped before any
    // egg is taken.
    if (!HasIndex(eggs, result)) return OnCancel();

    // Each exchange hands over a parent's id and clears the pick. At three eggs a parent, a stock
    // of 5 falls to 2, while a stock of 3 falls to 0 and the bird is unequipped.
    for (const int parent : {std::exchange(m_leftBirdId, kNoBird), std::exchange(m_rightBirdId, kNoBird)}) {
        eggs[parent] -= kEggsPerFusion;
        if (eggs[parent] <= 0) UnequipBird(parent);
    }
    Increase(eggs[result]);
    // Saved before the hatching popup opens, so the fusion stands even when there is no menu to
    // show it.
    LocalPlayerProfile::Instance()->SaveCommonData();
    if (MainMenu* menu = MainMenu::Instance()) menu->OnShowBreakEggPopup(result);
    Hide();
}

}  // namespace gravelark
