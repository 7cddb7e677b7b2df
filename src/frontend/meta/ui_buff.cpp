/*
 * Lets the player pick consumables before a run and starts the run with them. Build prepares one
 * grid for each possible number of kinds in stock. Whenever the view is shown, InitBUff lists the
 * stocked kinds and hands them to the grid with just that many cards, which clears the former
 * choice. Taps change the choice inside that grid, and PLAY uses each chosen kind before the game
 * begins.
 */
#include "frontend/meta/ui_buff.h"

#include <fmt/core.h>

#include <algorithm>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/kit/kit.h"
#include "frontend/meta/prizes.h"
#include "frontend/widgets/back_btn_manager.h"
#include "run/gameplay.h"

namespace gravelark {

using namespace kit;

namespace {

constexpr int kConsumableKinds = ToInt(ConsumeType::Count);
constexpr Vector2 kBuffCardSize{160, 256};

// UIBuffLayout finds these parts by name, so a name changed here must be changed there as well.
void BuildBuffCard(GameObject& layout, int index) {
    Button& card = CardButton(layout, fmt::format("buff_{}", index), Sized(kBuffCardSize.x, kBuffCardSize.y));
    Image& ring = Panel(card, "select", Fill(-5), Surface::Select);
    Icon(ring, "tick", TopRight(-6, -8, 48, 48), "tick");
    Icon(card, "Image", Top(0, 12, 100, 100), Sprite());
    Label(card, "lblNum", TopRight(10, 82, 70, 34), "", Outlined(28, kGold).Right());
    Label(card, "lblName", Top(0, 118, 142, 28), "", Body(21, kPurple));
    Label(card, "lblDesc", Bottom(0, 16, 138, 82), "", Body(17));
}

// Follows the child and its component without a check, so the card must have a part of that name
// and type.
template <class Widget>
Widget& PartOf(const GameObject& card, std::string_view name) {
    return *card.FindChild(name)->GetComponent<Widget>();
}

}  // namespace

// Expects one icon for each kind and at least as many cards as kinds, matched by position.
// InitBUff sees to both by filling the two lists together and choosing the grid by their length.
void UIBuffLayout::InitItem(const std::vector<int>& kinds, const std::vector<Sprite>& icons) {
    m_kinds = kinds;
    selectedBuff.clear();
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        GameObject& slot = *GetObject().Children()[i];
        const MarketObjectInfo* info = DataConfigMrg::Instance()->GetMarketConsumeObject(kinds[i]);
        PartOf<Image>(slot, "Image").SetSprite(icons[i]);
        PartOf<Text>(slot, "lblName").SetText(info ? info->Name : "");
        PartOf<Text>(slot, "lblDesc").SetText(info ? info->Desc : "");
        ShowSlot(slot, kinds[i]);
        // The card shows another kind at another opening, so the tap looks it up.
        if (!hasAddListener)
            slot.GetComponent<Button>()->OnClick([this, &slot, i] { SelectBuffSlot(slot, m_kinds[i]); });
    }
    // Set after the loop, so that every card gets its handler on the first opening and none gets a
    // second one later. Two handlers on a card would choose and unchoose the kind with one tap.
    hasAddListener = true;
}

void UIBuffLayout::SelectBuffSlot(GameObject& slot, int kind) {
    // A toggle: erase returns how many entries it removed, so 0 means that the kind was not chosen
    // and is added now.
    if (std::erase(selectedBuff, kind) == 0) selectedBuff.push_back(kind);
    ShowSlot(slot, kind);
}

void UIBuffLayout::ShowSlot(GameObject& slot, int kind) const {
    const bool isChosen = std::ranges::count(selectedBuff, kind) > 0;
    slot.FindChild("select")->SetActive(isChosen);
    // A chosen kind counts as 1 in the subtraction, so a stock of 3 reads "x2" once it is chosen.
    // The stock itself is untouched until PLAY.
    PartOf<Text>(slot, "lblNum").SetText(fmt::format("x{}", GameData().consumeObjects()[kind] - isChosen));
}

// The cards wrap to the width of the screen, so one layout serves both orientations, and a choice survives a
// turn.
UIBuff& UIBuff::Build(GameObject& canvas) {
    View& view = AddView(canvas, kView, ViewLayer::Popup);
    UIBuff& self = view.GetObject().AddComponent<UIBuff>();
    view.onShowStart.Add([&self] { self.InitBUff(); });

    Scrim(view);
    GameObject& heading = Group(view, "heading", Anchored({0.5f, 0.855f}, 0, 0, 500, 124));
    Enters(heading, ViewMotion::FromTop);
    Ribbon(heading, "Title", Top(0, 0, 380, 88), "GET READY");
    Label(heading, "hint", Bottom(0, 0, 500, 32), "Tap the items to use on this run", Outlined(24, kCream));

    // The grid for a given count sits at position count - 1 in layoutList, which is how InitBUff
    // finds it.
    for (int count = 1; count <= kConsumableKinds; ++count) {
        GameObject& layout = Grid(view, fmt::format("layout_{}", count), Fill(14, 10, 14, 0),
                                  {.cellSize = kBuffCardSize, .spacing = {12, 16}, .centerRows = true})
                                 .GetObject();
        for (int index = 0; index < count; ++index) BuildBuffCard(layout, index);
        self.layoutList.emplace_back(layout.AddComponent<UIBuffLayout>());
    }

    Button& play =
        TextButton(view, "btn_play", Anchored({0.5f, 0.135f}, 0, 0, 280, 84), "PLAY", Tone::Green, "play");
    Enters(play.OnClick([&self] { self.EnterGameWithBuff(); }), ViewMotion::FromBottom);
    IconButton(view, "btn_close", TopRight(14, 14, 66, 66), "close", Tone::Red).OnClick([] {
        BackBtnManager::Instance()->CloseTopView();
    });
    return self;
}

// With stocks of 2, 0 and 1 for the first three kinds and none beyond, kinds becomes 0 and 2, and
// layoutList[1] with its two cards is used.
void UIBuff::InitBUff() {
    std::vector<int> kinds;
    std::vector<Sprite> icons;
    for (int kind = 0; kind < kConsumableKinds; ++kind) {
        if (GameData().consumeObjects()[kind] <= 0) continue;
        kinds.push_back(kind);
        icons.push_back(ConsumableIcon(kind));
    }
    // With nothing in stock there is no grid to pick, and position -1 must not be read. The loop
    // below then switches every grid off.
    activeBuffLayout = kinds.empty() ? nullptr : layoutList[kinds.size() - 1].Get();
    for (UIBuffLayout* layout : layoutList) layout->GetObject().SetActive(layout == activeBuffLayout);
    if (activeBuffLayout) activeBuffLayout->InitItem(kinds, icons);
}

// The chosen items are used before PlayGame, so they are in force when the run starts. Without an
// active grid the run simply starts with none.
void UIBuff::EnterGameWithBuff() {
    Gameplay& game = *Gameplay::Instance();
    if (activeBuffLayout) {
        for (const int kind : activeBuffLayout->SelectedBuff()) game.OnUseComsumeObject(kind);
    }
    HideView(kView);
    game.PlayGame();
}

}  // namespace gravelark
