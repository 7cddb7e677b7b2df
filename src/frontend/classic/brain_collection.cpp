/*
 * Banks collected brains into a grid of cells and trades a full grid for a scratch card. Show
 * prepares the grid, then SetupGainEffect lights what is already banked and starts Bank, which
 * fills the free cells and either saves the new count or goes on to CollectTiket. The callback
 * given to the scratch card starts SetupGainEffect again, so rounds repeat until the unbanked
 * brains no longer fill the grid. The OK button stays disabled until that point.
 */
#include "frontend/classic/brain_collection.h"

#include <fmt/core.h>

#include "data/profile/local_player_profile.h"
#include "foundation/kit/flourish.h"
#include "foundation/sound/sfx_manager.h"
#include "foundation/sprite_resource_manager.h"
#include "frontend/classic/main_menu.h"
#include "platform/render/canvas_group.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr float kBankPauseSeconds = 1;
constexpr float kSecondsPerCell = 0.1f;
constexpr float kLongestFillSeconds = 1.5f;
constexpr float kBrainCellSize = 34;

// A reference into the profile, so the subtraction in Bank changes the stored count itself.
int& UnbankedBrains() {
    return LocalPlayerProfile::Instance()->gameResultData().BrainCollected;
}

}  // namespace

void BrainCollection::Build(GameObject& object) {
    auto& screen = Assemble<BrainCollection>(object, "BrainCollection");
    const Place portrait = At(0, -10, 480, 720);
    // Without a close button, OK is the one way out that is built here, and SetDone decides when
    // it works.
    const DialogParts dialog = Dialog(screen, portrait, "BRAIN BANK", {.closeButton = false});
    PutBothWays(dialog.panel, portrait, At(0, -14, 780, 468));

    constexpr float kGrid = kSide * kBrainCellSize;
    Image& tray = Panel(dialog, "Tray", Fill(), Surface::WellNight);
    PutBothWays(tray, Top(0, 10, kGrid + 24, kGrid + 24), Left(4, -2, kGrid + 24, kGrid + 24));
    Group(tray, "Hollows", Sized(kGrid, kGrid))
        .AddComponent<Image>(LoadSprite("sprites/classic/bank/hollow"), Image::Mode::Tiled);
    screen.m_gridRect = Group(tray, "Grid", Sized(kGrid, kGrid));

    GameObject& side = Group(dialog, "Side");
    PutBothWays(side, Bottom(0, 0, 400, 236), Right(0, -2, 340, 330));
    screen.m_countText = Amount(side, "Count", TopBand(0, 58), "brain", "");
    Sway(Icon(side, "Ticket", Left(4, 10, 110, 90), "sprites/classic/card/ticket"));
    Label(side, "Hint", Fill(124, 62, 0, 82), "Fill every cell to win a scratch card!", Body(23).Left());
    screen.m_okButton =
        TextButton(side, "btn_ok", Bottom(0, 0, 240, 74), "OK").OnClick([&screen] { screen.Hide(); });
}

void BrainCollection::BuildGrid() {
    const Vector2 size = m_gridRect->GetTransform().Size();
    // Cell sizes are rounded down so that `kSide` columns never need more than the grid's width.
    m_gridRect->AddComponent<GridLayoutGroup>(
        GridLayout{.cellSize = {std::floor(size.x / kSide), std::floor(size.y / kSide)}, .columns = kSide});
    const Sprite circle = SpriteResourceManager::GetSprite("circle");
    for (int cell = 0; cell < kCells; ++cell) {
        Image& brain = Icon(*m_gridRect, "cell", Fill(), circle);
        brain.SetColor(kPink);
        Icon(brain, "Folds", Fill(), "sprites/classic/bank/folds");
        // The group covers the disc and its folds, so LightCells shows or hides both together.
        m_brainSlots.emplace_back(brain.GetObject().AddComponent<CanvasGroup>());
    }
}

void BrainCollection::Show() {
    Open();
    SetDone(false);
    // The grid is built on the first showing and then reused. It must exist before
    // SetupGainEffect, because LightCells goes through all the slots.
    if (m_brainSlots.empty()) BuildGrid();
    SetupGainEffect();
}

void BrainCollection::SetDone(bool done) {
    m_doneGain = done;
    m_okButton->SetInteractable(done);
}

// The tween calls this with the same count many times over; only a change touches the cells and
// the text.
void BrainCollection::LightCells(int count) {
    if (std::exchange(m_litCells, count) == count) return;
    for (int cell = 0; cell < kCells; ++cell) m_brainSlots[cell]->SetVisible(cell < count);
    m_countText->SetText(fmt::format("{}/{}", count, kCells));
}

void BrainCollection::SetupGainEffect() {
    const int lastBrain = std::clamp(GameData().brain(), 0, kCells);
    const int room = kCells - lastBrain;
    LightCells(lastBrain);
    // With no brains to bank the work is done, unless the grid is already full: then the round
    // still runs, to hand out the card.
    if (UnbankedBrains() <= 0 && room > 0) return SetDone(true);
    // Takes no more than there is room for. With room for 3 and 5 unbanked brains, 3 are banked, a
    // card is due, and 2 remain for the next round.
    StartRoutine(Bank(lastBrain, std::clamp(UnbankedBrains(), 0, room), UnbankedBrains() >= room));
}

Routine BrainCollection::Bank(int lastBrain, int lastCollectedBrain, bool bGainTicket) {
    if (lastCollectedBrain > 0) {
        co_await WaitSeconds(kBankPauseSeconds);
        const auto cells = static_cast<float>(lastCollectedBrain);
        // Four brains take 0.5 seconds; from 14 on the limit applies.
        const float seconds = std::min(kSecondsPerCell * (cells + 1), kLongestFillSeconds);
        // Ending half a step early makes the last cell count right. For 3 brains the value stops
        // at 2.5, which is cut to 2 and gives 3 new cells, not 4; at 0 the first one is already
        // lit.
        const Tween fill = Tween::Value(*m_gridRect, 0, cells - 0.5f, seconds, [this, lastBrain](float v) {
            const int lit = lastBrain + static_cast<int>(v) + 1;
            if (lit != m_litCells) SFXManager::Instance().PlaySound(TypeSound::GainCoin);
            LightCells(lit);
        });
        while (fill.Running()) co_await NextFrame();
    }
    if (!bGainTicket) {
        GameData().SetBrain(lastBrain + lastCollectedBrain);
        SetDone(true);
        co_return;
    }
    co_await WaitSeconds(kBankPauseSeconds);
    // Taken off before the next round can start, so that it counts only the brains still left.
    UnbankedBrains() -= lastCollectedBrain;
    CollectTiket();
}

void BrainCollection::CollectTiket() {
    GameData().SetBrain(0);
    MainMenu* menu = MainMenu::Instance();
    // Without a menu no card can be shown, and the next round starts straight away.
    if (!menu) return SetupGainEffect();
    // The dialog may be destroyed before the callback runs, so it is held by a handle that is
    // tested first.
    menu->OnShowScratchCard([self = Handle(this)] {
        if (self) self->SetupGainEffect();
    });
}

}  // namespace gravelark
