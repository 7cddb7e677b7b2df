#include "services/ads/stand_in_video_card.h"

#include <fmt/core.h>

#include <cmath>

#include "foundation/kit/screens.h"
#include "platform/clients/stand_in_video.h"
#include "platform/ui/canvas.h"

namespace gravelark {
namespace {

constexpr int kOverEverything = sorting::kDropdownList + 1000;
constexpr float kMascotHopsPerSecond = 2;
constexpr float kMascotHopHeight = 22;
constexpr float kMascotTilt = 9;

}  // namespace

void StandInVideoCard::Install() {
    GameObject& root = GameObject::Create("StandInVideo");
    root.KeepAcrossLoads();
    StandInVideoCard& card = root.AddComponent<StandInVideoCard>();
    StandInVideo::Get().onChanged.Add(card, [&card] { card.Follow(); });
}

void StandInVideoCard::Build() {
    using namespace kit;
    m_screen = InterfaceCanvas(GetObject(), "Screen", kOverEverything);
    Scrim(*m_screen, 1);
    Image& card = Panel(*m_screen, "Card", Sized(490, 490), Surface::Night);
    Label(card, "Title", TopBand(26, 46, 30), "STAND-IN VIDEO", Outlined(36, kGold));
    Label(card, "Note", TopBand(72, 34, 30), "An advert would play here.", Body(22, kCream));

    Image& picture = Panel(card, "Picture", Top(0, 114, 410, 190), Surface::WellNight);
    Icon(picture, "Video", At(-84, 0, 116, 116), "video");
    // The mascot sits in a group of its own, so Follow can move it around {0, 0} while the group
    // keeps the place at 84, -10.
    m_mascot =
        Icon(Group(picture, "Stage", At(84, -10, 116, 116)), "Mascot", Fill(), "zombie").GetTransform();

    const Bar bar = ProgressBar(card, "Progress", Top(0, 318, 410, 40));
    m_progress = bar.fill;
    m_countdown = bar.label;
    TextButton(card, "btn_skip", Bottom(0, 40, 200, 68), "SKIP", Tone::Red).SetSound("").OnClick([] {
        StandInVideo::Get().Skip();
    });
}

void StandInVideoCard::Follow() {
    const StandInVideo& video = StandInVideo::Get();
    if (!m_screen) Build();
    m_screen->SetActive(video.IsPlaying());
    if (!video.IsPlaying()) {
        // With time left, the rounded-up count is at least 1, so 0 makes the next video's first
        // number count as new. Otherwise a video starting on the number last shown would keep the
        // old label, perhaps with the wrong word.
        m_shownSeconds = 0;
        return;
    }

    const float played = StandInVideo::kSeconds - video.SecondsLeft();
    // Each half wave is one hop, so there are two a second. At 0.25 s the sine is 1: the mascot is
    // 22 up and tilted by 9. At 0.75 s it is -1: 22 up again, tilted by -9.
    const float swing = std::sin(played * kMascotHopsPerSecond * std::numbers::pi_v<float>);
    m_mascot->SetAnchoredPosition({0, std::abs(swing) * kMascotHopHeight})
        .SetLocalRotation(swing * kMascotTilt);
    m_progress->SetFillAmount(played / StandInVideo::kSeconds);

    // Rounded up, so 2.1 seconds left reads as 3. The label is rewritten only when this whole
    // number changes, not at every call.
    const int seconds = static_cast<int>(std::ceil(video.SecondsLeft()));
    if (seconds == m_shownSeconds) return;
    m_shownSeconds = seconds;
    m_countdown->SetText(fmt::format("{} in {}", video.IsRewarded() ? "Reward" : "Back", seconds));
}

}  // namespace gravelark
