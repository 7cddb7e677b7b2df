/*
 * Builds the egg offer and plays the hatching. The offer passes its purchase to the menu and
 * closes only when that succeeds. A purchase or a fusion reaches BreakEggPopup::Show through the
 * menu, and Show fills in the name, kind and picture before it starts the Hatch routine. The
 * unbroken egg and the hatched group share one place in the dialogue, and Hatch decides which of
 * them is active.
 */
#include "frontend/classic/egg_popups.h"

#include "data/checked.h"
#include "data/config/data_config_mrg.h"
#include "foundation/kit/flourish.h"
#include "foundation/sound/sfx_manager.h"
#include "frontend/classic/bird_rules.h"
#include "frontend/classic/bird_widgets.h"
#include "frontend/classic/main_menu.h"
#include "platform/tween/tween.h"

namespace gravelark {
namespace {

using namespace kit;

constexpr float kWobbleSeconds = 0.35f;
constexpr float kWobbleDegrees = 12;
constexpr float kBurstSeconds = 0.45f;

const Place kEggDialog = At(0, -14, 460, 460);
const Place kEggPlace = Top(0, 14, 140, 170);
const Place kNestPlace = Top(0, 138, 200, 78);

}  // namespace

void BuyEggPopup::Build(GameObject& object) {
    auto& popup = Assemble<BuyEggPopup>(object, "BuyEgg");
    const DialogParts dialog =
        Dialog(popup, kEggDialog, "MYSTERY EGG", {.ribbon = Tone::Purple, .surface = Surface::Night});
    dialog.close->OnClick([&popup] { popup.Hide(); });
    Sunburst(dialog, "Light", Top(0, -30, 270, 270), kSky);
    Sway(Icon(dialog, "Egg", kEggPlace, "sprites/classic/egg/whole"), 5, 1.4f);
    Icon(dialog, "Nest", kNestPlace, "sprites/classic/egg/nest");
    Label(dialog, "Hint", Bottom(0, 82, 400, 60),
          "A bird for your runs is inside. More of the same raise its level.", Body(21, kCream));
    TextButton(dialog, "btn_buy", Bottom(0, 0, 240, 76), std::to_string(kEggPrice), Tone::Blue, "gem")
        .OnClick([&popup] { popup.OnBuy(); });
}

void BuyEggPopup::OnBuy() {
    MainMenu* menu = MainMenu::Instance();
    // When OnBuyEgg returns true it has already opened the hatching popup, so only the offer is
    // left to close. Without a menu nothing is bought and the offer stays.
    if (menu && menu->OnBuyEgg()) Hide();
}

void BreakEggPopup::Build(GameObject& object) {
    auto& popup = Assemble<BreakEggPopup>(object, "BreakEgg");
    const DialogParts dialog =
        Dialog(popup, kEggDialog, "HATCHED!",
               {.ribbon = Tone::Gold, .surface = Surface::Night, .closeButton = false});
    GameObject& hatched = Group(dialog, "Hatched");
    Sunburst(hatched, "Light", Top(0, -40, 280, 280));
    // The bird has a perch of its own because Bob is given the perch, while Hatch scales the bird.
    popup.m_bird = Icon(Group(hatched, "Perch", Top(0, 6, 150, 136)), "Bird", Fill(), Sprite{});
    Bob(*popup.m_bird->GetObject().Parent(), 4, 1);
    Icon(hatched, "Shell", kEggPlace, "sprites/classic/egg/bottom");
    // The lid fills a group set at the egg's place, so anchored position 0, 0 is the closed shell.
    popup.m_shellTop =
        Icon(Group(hatched, "Lid", kEggPlace), "ShellTop", Fill(), "sprites/classic/egg/top").GetObject();
    popup.m_hatched = hatched;
    popup.m_egg = Icon(dialog, "Egg", kEggPlace, Sprite{});
    Icon(dialog, "Nest", kNestPlace, "sprites/classic/egg/nest");

    popup.m_eggNameText = Label(hatched, "Name", Bottom(0, 102, 400, 44), "", Outlined(38));
    popup.m_kindText = Label(hatched, "Kind", Bottom(0, 76, 400, 26), "", Body(21, kLilac));
    TextButton(dialog, "btn_ok", Bottom(0, 0, 220, 70), "OK").OnClick([&popup] { popup.Hide(); });
}

void BreakEggPopup::Show(int eggIdx) {
    Open();
    const BirdInfo* bird = ElementAt(DataConfigMrg::Instance()->birdInfos(), eggIdx);
    m_eggNameText->SetText(BirdName(eggIdx));
    m_kindText->SetText(bird ? KindName(bird->Kind) : "");
    m_bird->SetSprite(BirdSprite(eggIdx));
    // A routine left from an earlier showing would go on switching the same objects, so it is
    // stopped first.
    StopAllRoutines();
    StartRoutine(Hatch());
}

// Wobbles the whole egg and then the cracked one for 0.35 seconds each, and shows the bird after
// about 0.7. The burst tweens run on after the routine has ended.
Routine BreakEggPopup::Hatch() {
    m_hatched->SetActive(false);
    m_egg->GetObject().SetActive(true);
    for (const char* shell : {"sprites/classic/egg/whole", "sprites/classic/egg/cracked"}) {
        m_egg->SetSprite(LoadSprite(shell));
        // The phase covers two full sine periods, so the egg swings 12 degrees to each side twice
        // and ends upright, ready for the next sprite.
        Tween::Value(m_egg->GetObject(), 0, 4 * std::numbers::pi_v<float>, kWobbleSeconds,
                     [this](float phase) {
                         m_egg->GetTransform().SetLocalRotation(kWobbleDegrees * std::sin(phase));
                     });
        co_await WaitSeconds(kWobbleSeconds);
    }

    SFXManager::Instance().PlaySound(TypeSound::GainBonus);
    m_egg->GetObject().SetActive(false);
    m_hatched->SetActive(true);
    m_bird->GetTransform().SetLocalScale(0.3f);
    Tween::Scale(m_bird->GetObject(), {1, 1}, kBurstSeconds).SetEase(Ease::OutBack);
    // The previous hatching left the lid thrown aside, turned and shrunk, so it is closed again
    // before the tweens start.
    m_shellTop->GetTransform().SetAnchoredPosition({0, 0}).SetLocalRotation(0).SetLocalScale(1);
    Tween::MoveAnchored(*m_shellTop, {124, -72}, kBurstSeconds).SetEase(Ease::OutQuad);
    Tween::Scale(*m_shellTop, {0.6f, 0.6f}, kBurstSeconds);
    Tween::Rotate(*m_shellTop, -70, kBurstSeconds).SetEase(Ease::OutQuad);
}

}  // namespace gravelark
