/*
 * Builds a card for each tutorial hint on both page layouts, and shows or hides both copies of one
 * together. Cards are found by a name made from their index, which is also the number of the
 * tutorial step. ShowTut brings up one step's card and takes away the one before it, while HideTut
 * shrinks a card and HideAllTut clears everything, timed hidings included.
 */
#include "run/display/tutorial_hints.h"

#include <fmt/core.h>

#include "foundation/kit/kit.h"
#include "platform/tween/tween.h"
#include "run/display/animator.h"

namespace gravelark {
namespace {

using namespace kit;

struct Hint {
    std::string_view icon;
    std::string_view title;
    std::string_view text;
};

// The order is that of the steps, since ToInt of a TutorialStep picks the entry.
constexpr std::array<Hint, kTutorialHintCount> kHints{{
    {"brain", "Hungry?", "Run into people, and they join your horde."},
    {"hand", "Jump!", "This one is too big to flip. Touch and hold to jump high."},
    {"hand", "Mind the gap", "Tap to jump. Hold longer to jump farther."},
    {"zombie", "Grow", "Eat until you have 4 zombies."},
    {"zombie", "Push!", "4 zombies can flip a car. Run right into it."},
    {"star", "Bonus", "Jump and grab the bonus to transform."},
    {"bolt", "Rampage!", "You are a giant. Smash everything in your way."},
    {"trophy", "Well done!", "Now run as far as you can, and keep your horde alive."},
}};

// The only link between the cards that BuildHint makes and the lookup in ForEachCopy, so both go
// through here.
std::string HintName(int hint) {
    return fmt::format("tut_{}", hint);
}

void BuildHint(const Page& page, int index) {
    const Hint& hint = kHints[index];
    GameObject& card = Group(page, HintName(index),
                             page.Pick(Anchored({0.5f, 0.62f}, 0, 0, 490, 150), Top(0, 88, 720, 108)));
    Panel(card, "Plate", Fill(), Surface::CardNight).SetTouchTarget(false);
    Pulse(Icon(card, "Icon", Left(24, 2, 76, 76), hint.icon), 0.1f, 0.8f);
    Label(card, "Title", Fill(124, 14, 20, page.Pick(96.f, 54.f)), hint.title, Outlined(34, kGold).Left());
    Label(card, "Text", Fill(124, 54, 20, 16), hint.text, Body(page.Pick(25.f, 22.f), kCream).Left());

    // The animations capture the card by reference, which holds because their animator is a
    // component of that same card.
    auto& animator = card.AddComponent<Animator>();
    animator.Add("animShowTut", [&card] {
        card.GetTransform().SetLocalScale(0);
        Tween::Scale(card, {1, 1}, 0.3f).SetEase(Ease::OutBack);
    });
    animator.Add("animHideTut", [&card] {
        Tween::CancelAll(card);
        Tween::Scale(card, {0, 0}, 0.25f).SetEase(Ease::InQuad);
    });
    // ShowTut plays the entrance only for inactive cards, so they have to start that way.
    card.SetActive(false);
}

}  // namespace

TutorialHints& TutorialHints::Build(GameObject& parent) {
    GameObject& object = Group(parent, "Tutorial");
    auto& hints = object.AddComponent<TutorialHints>();
    BuildPages(object, [&](const Page& page) {
        hints.m_roots.Set(page, page.root);
        for (int index = 0; index < kTutorialHintCount; ++index) BuildHint(page, index);
    });
    return hints;
}

void TutorialHints::ShowTut(TutorialStep step) {
    ForEachCopy(ToInt(step), [](GameObject& hint) {
        // A repeated call for the same step does not start the entrance again.
        if (hint.ActiveSelf()) return;
        hint.SetActive(true);
        hint.GetComponent<Animator>()->Play("animShowTut");
    });
    // For step 0 this looks for hint -1. No card has that name, so nothing happens.
    ForEachCopy(ToInt(step) - 1, [](GameObject& hint) { hint.SetActive(false); });
}

void TutorialHints::ShowTutFor(TutorialStep step, float seconds) {
    ShowTut(step);
    // Tied to this object and not to the card, which lets HideAllTut cancel it.
    Tween::DelayedCall(GetObject(), seconds, [this, step] { HideTut(step); });
}

void TutorialHints::HideTut(TutorialStep step) {
    // The card shrinks to nothing but stays active, so ShowTut passes over it until HideAllTut, or
    // the step after it, has deactivated it.
    ForEachCopy(ToInt(step), [](GameObject& hint) { hint.GetComponent<Animator>()->Play("animHideTut"); });
}

void TutorialHints::HideAllTut() {
    // Drops the hidings that ShowTutFor has booked, so that none of them strikes a card shown
    // later.
    Tween::CancelAll(GetObject());
    for (int index = 0; index < kTutorialHintCount; ++index) {
        ForEachCopy(index, [](GameObject& hint) { hint.SetActive(false); });
    }
}

void TutorialHints::ForEachCopy(int hint, const std::function<void(GameObject&)>& action) const {
    m_roots.Each([&](GameObject& root) {
        // A name without a card is skipped, which ShowTut relies on for the first step.
        if (GameObject* copy = root.FindChild(HintName(hint))) action(*copy);
    });
}

}  // namespace gravelark
