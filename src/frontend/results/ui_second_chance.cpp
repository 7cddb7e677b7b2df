/*
 * Offers to carry on a run that was wiped out, against a ring that empties with time.
 * BeginCountDown opens an offer at each showing and Update runs it down. A finished video leads to
 * Revive, while giving up or running out of time leads to Skip, which ends the run. The flag
 * hasVisibily says that an offer is open; both endings clear it, so a late press or video finds
 * nothing to do. Between offers, Update keeps the screen's pictures loaded instead.
 */
#include "frontend/results/ui_second_chance.h"

#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/flourish.h"
#include "foundation/sound/music_manager.h"
#include "frontend/widgets/back_btn_manager.h"
#include "frontend/widgets/video_offers.h"
#include "platform/scene/time.h"
#include "run/core/run.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"

namespace gravelark {
namespace {

// Half the time for which the screen holds an announced page.
constexpr float kAnnounceSeconds = 5;
constexpr char kTrack[] = "sprites/title/second_chance/track";

}  // namespace

UISecondChance& UISecondChance::Build(GameObject& canvas) {
    View& view = kit::AddView(canvas, views::kSecondChance, ViewLayer::Popup);
    auto& offer = view.GetObject().AddComponent<UISecondChance>();
    // The clock's track stands for the whole page of pictures, and AnnouncePage passes it on.
    offer.m_page = LoadSprite(kTrack);
    view.onShowStart.Add([&offer] { offer.BeginCountDown(); });
    kit::BuildPages(view, [&](const kit::Page& page) { offer.BuildPage(page); });
    return offer;
}

void UISecondChance::BuildPage(const kit::Page& page) {
    using namespace kit;
    const DialogParts dialog = Dialog(page, page.Pick(Sized(470, 610), At(0, -14, 680, 370)), "SECOND CHANCE",
                                      {.ribbon = Tone::Purple, .closeButton = false});
    Image& clock = Icon(dialog, "Clock", page.Pick(Top(0, 6, 250, 250), Left(0, -4, 256, 256)), kTrack);
    Image& ring = Icon(clock, "imgCountDownCircle", Fill(), "sprites/title/second_chance/ring");
    ring.SetFillMethod(FillMethod::CounterClockwise);
    imgCountDownCircle.Set(page, ring);
    Icon(clock, "Saucer", Sized(164, 164), "sprites/title/second_chance/rescue");
    Bob(Icon(clock, "Zombie", At(0, -30, 66, 66), "zombie"), 6, 1.2f);

    GameObject& choice = Group(dialog, "Choice", page.Pick(BottomBand(0, 246), Fill(280, 10, 0, 4)));
    Label(choice, "Hint", TopBand(0, 72), "Watch a video and the saucer brings a new horde!", Body(25));
    Button& proceed =
        TextButton(choice, "btnContinue", Bottom(0, 76, 330, 86), "CONTINUE", Tone::Purple, "video");
    btnContinue.Set(page, proceed.OnClick([this] { WatchAdsEndContinue(); }));
    TextButton(choice, "btnSkip", Bottom(0, 0, 220, 62), "GIVE UP", Tone::Red).OnClick([this] { Skip(); });
}

void UISecondChance::BeginCountDown() {
    imgCountDownCircle.Each(&Image::SetFillAmount, 1.f);
    btnContinue.Each(&Button::SetInteractable, true);
    hasVisibily = true;
    eslapedTime = 0;
    m_awaitsVideo = false;
    // A new number for each showing lets a video's callback tell its own offer from a later one.
    ++m_offers;
}

void UISecondChance::Update() {
    if (!hasVisibily) return AnnouncePage();
    if (m_awaitsVideo) return;
    eslapedTime += Time::Delta();
    // This is the share of time left: with waitingTime 6, after 1.5 seconds it is (6 - 1.5) / 6 =
    // 0.75. The offer ends once the share falls below 0, so the fill is clamped for that last
    // frame.
    const float remaining = (waitingTime - eslapedTime) / waitingTime;
    imgCountDownCircle.Each(&Image::SetFillAmount, std::max(remaining, 0.f));
    if (remaining >= 0) return;
    btnContinue.Each(&Button::SetInteractable, false);
    Skip();
}

// The offer opens on the frame of the wipe-out, which must not wait for its page. So while a run that may
// still offer it plays, its page is kept at hand.
void UISecondChance::AnnouncePage() {
    Gameplay* gameplay = Gameplay::Instance();
    if (!gameplay || !gameplay->IsPlaying() || gameplay->run().state.hasShowSecondChance) {
        // The timer is left full while no page is needed, so the first frame of play that needs
        // one asks for it at once, and then again about every 5 seconds.
        m_sinceAnnounced = kAnnounceSeconds;
        return;
    }
    m_sinceAnnounced += Time::Delta();
    if (m_sinceAnnounced < kAnnounceSeconds) return;
    m_sinceAnnounced = 0;
    LoadPageAhead(m_page);
}

void UISecondChance::StopTimerSound() {
    MusicManager& music = MusicManager::Instance();
    music.StopSound(music.timerMusic);
}

void UISecondChance::WatchAdsEndContinue() {
    // The exchange marks the video as awaited and tells whether it already was, so a second press
    // does not ask for another.
    if (!hasVisibily || std::exchange(m_awaitsVideo, true)) return;
    WatchVideo(
        *this,
        [this, offer = m_offers] {
            m_awaitsVideo = false;
            // Skip still works while a video is awaited. If offer 1 was given up and offer 2 is
            // open when its video ends, hasVisibily is true again, and only the number stops the
            // wrong revival.
            if (hasVisibily && m_offers == offer) Revive();
        },
        [this] { m_awaitsVideo = false; });
}

void UISecondChance::Revive() {
    // If the revival is refused, the offer stays open and the countdown goes on from where it was
    // held.
    if (!Gameplay::Instance()->OnReborn(-1, true)) return;
    StopTimerSound();
    HideView(views::kSecondChance);
    hasVisibily = false;
    if (BackBtnManager* backKey = BackBtnManager::Instance()) backKey->isEndGame = false;
    LocalStatisticsTracker::TriggerAction(COLLECT_ACTION::INGAME_REBORN);
}

void UISecondChance::Skip() {
    // The time-out and the button both come here, and the exchange lets just the first of them end
    // the run.
    if (!std::exchange(hasVisibily, false)) return;
    StopTimerSound();
    if (BackBtnManager* backKey = BackBtnManager::Instance()) backKey->AddView(views::kResult);
    HideView(views::kSecondChance);
    MusicManager::Instance().RunSoundResult();
    Gameplay::Instance()->Exit();
    Gameplay::Instance()->ShowBanner();
}

}  // namespace gravelark
