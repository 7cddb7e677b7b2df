/*
 * Lists the stocked consumables over the run's view and fades the list out after a few seconds.
 * Build makes an entry for each kind, hidden at first, and SetStocked then shows or hides it and
 * brings the whole bar back to full opacity. Each showing of the view starts the fade, and
 * MarkSpent greys out nothing but the one entry's button while refreshing its count.
 */
#include "frontend/meta/starter_item_bar.h"

#include <fmt/core.h>

#include "data/config/data_config_mrg.h"
#include "data/profile/local_player_profile.h"
#include "foundation/kit/kit.h"
#include "frontend/meta/prizes.h"
#include "platform/render/canvas_group.h"

namespace gravelark {

using namespace kit;

namespace {

constexpr Vector2 kStarterEntrySize{166, 56};
constexpr float kSecondsInSight = 3;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

StarterItemEntry& StarterItemEntry::Build(Parent parent, int comsumeSlot) {
    Button& card = CardButton(parent, fmt::format("starter_item_{}", comsumeSlot),
                              Sized(kStarterEntrySize.x, kStarterEntrySize.y), Surface::Glass);
    // The look that MarkSpent brings about by switching the button off.
    card.SetDisabledSprite(SurfaceSprite(Surface::CardGreen));
    Icon(card, "Icon", Left(8, 1, 42, 42), ConsumableIcon(comsumeSlot));
    StarterItemEntry& self = card.GetObject().AddComponent<StarterItemEntry>();
    self.m_button = card;
    self.m_nameText = Label(card, "lblName", Fill(54, 6, 8, 28), "", Outlined(16).Left());
    self.m_remainText = Label(card, "lblRemain", Fill(54, 26, 8, 8), "", Outlined(18, kGold).Left());
    return self;
}

// Reads the stock afresh on each call, so it must follow a change of stock for the label to be
// right. A kind without market data gets two blank labels.
void StarterItemEntry::Setup(int comsumeSlot) {
    const MarketObjectInfo* info = DataConfigMrg::Instance()->GetMarketConsumeObject(comsumeSlot);
    m_nameText->SetText(info ? info->Name : "");
    m_remainText->SetText(info ? fmt::format("x {}", ValueAt(GameData().consumeObjects(), comsumeSlot)) : "");
}

StarterItemBar& StarterItemBar::Build(Parent view) {
    GameObject& grid = Grid(view, "StarterItems", BottomBand(14, 120, 14),
                            {.cellSize = kStarterEntrySize, .spacing = {6, 6}, .centerRows = true})
                           .GetObject();
    StarterItemBar& self = grid.AddComponent<StarterItemBar>();
    self.m_group = grid.AddComponent<CanvasGroup>();
    self.m_group->SetBlocksTouches(false);  // a touch on it is a jump
    for (int slot = 0; slot < ToInt(ConsumeType::Count); ++slot) {
        // Kinds are added in order from 0, so an entry's position in m_entries is its kind;
        // SetStocked and MarkSpent rely on this.
        self.m_entries.emplace_back(StarterItemEntry::Build(grid, slot))->GetObject().SetActive(false);
    }
    view->GetComponent<View>()->onShowStart.Add(self, [&self] { self.FadeSoon(); });
    return self;
}

// Also undoes what the last run left behind: the button switched off by MarkSpent, and a fade that
// is pending or done.
void StarterItemBar::SetStocked(int slot, bool stocked) {
    StarterItemEntry& entry = *m_entries.at(slot);
    entry.GetObject().SetActive(stocked);
    entry.button().SetInteractable(true);
    entry.Setup(slot);
    m_fade.Cancel();
    m_group->SetAlpha(1);
}

void StarterItemBar::MarkSpent(int slot) {
    StarterItemEntry& entry = *m_entries.at(slot);
    entry.button().SetInteractable(false);
    entry.Setup(slot);
}

// The bar lies over the road, where it would hide the holes.
void StarterItemBar::FadeSoon() {
    // The fade waits 3 seconds and takes 0.5, so the bar is gone after 3.5. A showing during a
    // running fade does not start it again.
    if (!m_fade.Running()) m_fade = Tween::Alpha(*m_group, 0, kFadeSeconds).SetDelay(kSecondsInSight);
}

}  // namespace gravelark
