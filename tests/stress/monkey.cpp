/*
 * Plays the game with random but repeatable input and fails the test when a balance turns
 * negative, a run is booked wrongly or no way leads to the menu or into a run. PlayFor repeats a
 * cycle: MakeMove picks a weighted move, then CheckBooks judges the state it left. FindMenu and
 * StartRun instead work towards a goal and give up after a fixed number of steps. All choices draw
 * on one generator through Roll, so an added or reordered roll changes everything that a seed
 * plays afterwards. The first failure sets m_failed, which ends PlayFor early.
 */
#include "stress/monkey.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

#include "data/config/config_records.h"
#include "data/profile/local_player_profile.h"
#include "data/statistics/local_statistics_tracker.h"
#include "foundation/kit/views.h"
#include "platform/clients/analytics_clients.h"
#include "platform/render/draw_order.h"
#include "platform/render/drawable.h"
#include "platform/render/frame_renderer.h"
#include "platform/scene/camera.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/ui/pointer.h"
#include "run/core/run.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "support/game/bot.h"
#include "support/game/run_player.h"
#include "support/videos.h"

namespace gravelark {
namespace {

constexpr int kSecondFinger = 1;
// FindMenu lets at least 0.3 seconds pass in each step, so it gives up after 90 seconds of play or
// more.
constexpr int kMostStepsOfAWay = 300;
// Where the back key has not helped after so many presses, the way out must be a button.
constexpr int kPatienceWithBackKey = 3;
// Of the game and of the older menu.
constexpr std::array kPlayButtons{"MainMenu/btnPlay", "MainMenu/btn_play"};

// A paused run counts as a screen, so MakeMove then uses the weights for screens. IsAtMenu asks
// IsPlaying directly, since a paused run is not the menu either.
bool IsRunning() {
    return Gameplay::Instance() && Gameplay::Instance()->IsPlaying() && !IsViewVisible(views::kPause);
}

// The smallest of all balances and stocks decides, so a single -1 is enough to fail, while zero is
// fine. The list of stocks must not be empty, as min needs an element.
bool IsSolvent() {
    UserData& profile = GameData();
    return std::min({profile.gold(), profile.gem(), profile.brain(),
                     std::ranges::min(profile.consumeObjects())}) >= 0;
}

std::string Purse() {
    return fmt::format("{} gold, {} gems", GameData().gold(), GameData().gem());
}

// Names from the root down, such as "MainMenu/btnPlay". Siblings of the same name share a path,
// and with it their count in m_taps.
std::string WidgetPath(const GameObject& object) {
    return object.Parent() ? WidgetPath(*object.Parent()) + "/" + object.Name() : object.Name();
}

}  // namespace

// The runs of this launch, as the analytics hear of them.
struct Monkey::RoundCount : FirstAnalyticsClient {
    int started = 0;
    int completed = 0;

    void Initialize() override {}
    void DesignEvent(const std::string&, std::optional<float>) override {}
    void ProgressionEvent(ProgressionStatus status, const std::string& name, std::optional<int>) override {
        // Any status other than Start counts as completed, so a run that ends badly is booked as
        // well.
        if (name == "Round") ++(status == ProgressionStatus::Start ? started : completed);
    }
};

// The complement gives the dice another seed than the game's, so the choices do not simply mirror
// the game's own random numbers. Each call of `provide` makes a new RoundCount that starts from
// zero. It must have run before CheckBooks or IsAtMenu, which use m_rounds unchecked.
Monkey::Monkey(Program program, std::uint64_t seed)
    : m_dice(~seed), m_player(std::move(program), {.seed = seed, .provide = [this](Host& host) {
                                                       m_rounds = std::make_shared<RoundCount>();
                                                       host.Provide<FirstAnalyticsClient>(m_rounds);
                                                   }}) {}

void Monkey::Inherit() {
    constexpr std::array kFortunes{0, 1'500, 20'000, 500'000, 500'000, INT_MAX - 100};
    // One time in six the profile stays as it is, and two in six it gets 500,000. The last fortune
    // leaves room for just 100 more before an int overflows.
    const int gold = kFortunes[Roll(kFortunes.size())];
    if (gold == 0) return;
    UserData& profile = GameData();
    profile.SetGold(gold);
    profile.SetGem(gold / 100);
    profile.SetHasDoneTutorial(true);
    profile.SetPotion(Roll(30));
    // The first factor is zero half the time, so stocks run from 0 to 3 and five in eight are
    // empty. The levels below use the same trick, and the last loop shifts it to -1 to 3.
    for (int& stock : profile.consumeObjects()) stock = Roll(2) * Roll(4);
    for (int& level : profile.ownedEggs()) level = Roll(2) * Roll(kMaxBirdLevel + 1);
    for (int form = 0; form < kFormCount; ++form)
        BuyBonusLevel(profile, static_cast<BonusType>(form), Roll(2) * Roll(5) - 1);
    Note(fmt::format("inherits {} gold", gold));
}

double Monkey::GameSeconds() const {
    return m_player.SecondsPlayed();
}

// Time is checked between moves, so the last one may run past the end: LetGo alone can take 15
// seconds.
void Monkey::PlayFor(double seconds) {
    const double end = GameSeconds() + seconds;
    while (!m_failed && GameSeconds() < end) {
        const bool wasSolvent = IsSolvent();
        const std::string purse = Purse();
        MakeMove();
        if (Purse() != purse) Note("  has " + Purse());
        // Comes before the checks and the next move, which both need a game that is up.
        if (m_player.QuitRequested()) Relaunch();
        // Posing and meshing are otherwise skipped without a window.
        FrameRenderer::Get().Build();
        CheckBooks(wasSolvent);
    }
    // Each session ends by proving that the menu can still be reached. After a failure that would
    // tell nothing new.
    if (!m_failed) FindMenu();
}

// The first number is the weight on screens, the second the weight in a run. On screens they add
// up to 922, so about two moves in three are taps; in a run they add up to 377, and over half are
// touches. TakeForm and Achieve use Gameplay::Instance() without a check, so their zeros on
// screens must stay.
std::span<const Monkey::Move> Monkey::Moves() {
    static constexpr Move kMoves[]{
        {"tap", 600, 15, &Monkey::TapWidget},
        {"two taps", 40, 3, &Monkey::TapTwoWidgets},
        {"touch", 30, 200, &Monkey::TouchAnywhere},
        {"drag", 60, 10, &Monkey::Drag},
        {"scribble", 20, 3, &Monkey::Scribble},
        {"second finger", 10, 10, &Monkey::ToggleSecondFinger},
        {"back", 50, 10, &Monkey::Back},
        {"wait", 60, 20, &Monkey::Wait},
        {"stutter", 5, 10, &Monkey::Stutter},
        {"resize", 15, 8, &Monkey::Resize},
        {"pause", 8, 5, &Monkey::Pause},
        {"date", 4, 1, &Monkey::ChangeDate},
        {"network", 4, 1, &Monkey::ChangeNetwork},
        {"failing video", 6, 1, &Monkey::FailVideo},
        {"relaunch", 2, 1, &Monkey::Relaunch},
        {"find menu", 8, 2, &Monkey::FindMenu},
        {"play well", 0, 40, &Monkey::PlayWell},
        {"let go", 0, 12, &Monkey::LetGo},
        {"form", 0, 15, &Monkey::TakeForm},
        {"achieve", 0, 10, &Monkey::Achieve},
    };
    return kMoves;
}

void Monkey::MakeMove() {
    // Left to the other moves, nearly every video would be skipped.
    if (IsVideoPlaying() && Roll(2) == 0) return WatchVideo(m_player);
    const auto weight = IsRunning() && !IsVideoPlaying() ? &Move::weightInRun : &Move::weightOnScreens;
    int total = 0;
    for (const Move& move : Moves()) total += move.*weight;
    // A roll of 610 on screens drops to 10 after "tap" and to -30 after "two taps", which is
    // chosen. A weight of 0 never takes the roll below zero, and as the roll is less than the
    // total, some move is always found.
    int roll = Roll(total);
    const Move& move =
        *std::ranges::find_if(Moves(), [&](const Move& it) { return (roll -= it.*weight) < 0; });
    // Noted before it is made, so that the diary's last lines name the move even if it crashes.
    Note(move.name);
    (this->*move.make)();
}

// A damaged save may begin with a debt.
void Monkey::CheckBooks(bool wasSolvent) {
    // Only the first broken rule is reported, as the exchange marks the failure and silences the
    // later ones.
    const auto require = [this](bool holds, std::string_view broken) {
        if (holds || std::exchange(m_failed, true)) return;
        ADD_FAILURE() << broken << " after " << GameSeconds() << " s";
    };
    require(!wasSolvent || IsSolvent(), "A balance or a stock has gone negative");
    // With 3 runs started, 2 completed means that one is still open and 3 that all are booked. 4
    // or 1 is an error.
    require(m_rounds->completed <= m_rounds->started, "A run was booked twice");
    require(m_rounds->completed + 1 >= m_rounds->started, "A run was not booked");
    // Problems go to the diary and do not fail the test. Taking them out keeps each from being
    // noted twice.
    for (const std::string& problem : std::exchange(m_player.Problems(), {})) Note("  logs " + problem);
}

void Monkey::Note(const std::string& line) {
    if (diary) diary(fmt::format("{:.2f} {}", GameSeconds(), line));
}

// --- Ways that must always exist.

bool Monkey::IsAtMenu() const {
    const Gameplay* game = Gameplay::Instance();
    // Stricter than CheckBooks, which allows one open run: here each run must be booked, and time
    // must flow at its normal rate.
    return !Scenes::IsLoading() && !(game && game->IsPlaying()) && Time::Scale() == 1 &&
           m_rounds->completed == m_rounds->started &&
           std::ranges::any_of(kPlayButtons, [this](const char* name) { return m_player.CanTap(name); });
}

void Monkey::FindMenu() {
    LiftSecondFinger();
    for (int step = 0; step < kMostStepsOfAWay; ++step) {
        // The back key of the step before may have asked to quit, so this is dealt with before
        // anything on screen is used.
        if (m_player.QuitRequested()) Relaunch();
        if (IsVideoPlaying()) WatchVideo(m_player);
        m_player.Seconds(0.3f);
        if (IsAtMenu()) return;
        // Without this button, steps 0 to 3 press the back key. From 4 on, even steps tap or, one
        // time in three, scribble, and odd steps press back again.
        if (m_player.CanTap("btnLeave")) {
            m_player.Tap("btnLeave");
        } else if (step > kPatienceWithBackKey && step % 2 == 0) {
            // The back key follows each try, or the monkey could buy one scratch card after another.
            Roll(3) == 0 ? Scribble() : TapWidget();
        } else {
            Back();
        }
    }
    m_failed = true;
    ADD_FAILURE() << "No way to the menu after " << GameSeconds()
                  << " s. On screen: " << testing::PrintToString(m_player.Texts());
}

void Monkey::StartRun() {
    for (int step = 0; step < kMostStepsOfAWay && !m_failed; ++step) {
        if (IsRunning()) return;
        // This view can stand between the play button and the run. FindMenu would press back and
        // leave it, so it is tapped until something leads on.
        if (IsViewVisible(views::kBuff)) {
            TapWidget();
        } else {
            FindMenu();
            for (const char* name : kPlayButtons) {
                if (m_player.CanTap(name)) m_player.Tap(name);
            }
        }
        m_player.Seconds(0.5f);
    }
    m_failed = true;
    ADD_FAILURE() << "No run starts. On screen: " << testing::PrintToString(m_player.Texts());
}

// --- The moves.

// The next move often comes while the views are still moving.
void Monkey::TapWidget() {
    m_player.TapAt(ChooseTarget().point);
    m_player.Frames(Roll(2) == 0 ? Roll(4) : Roll(30));
}

void Monkey::TapTwoWidgets() {
    LiftSecondFinger();
    const Target first = ChooseTarget();
    const Target second = ChooseTarget();
    // Both fingers go down in one frame and up in the next, so the presses overlap. The second
    // finger was lifted first because its number is reused here.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
        Input::PostTouch({0, phase, first.point});
        Input::PostTouch({kSecondFinger, phase, second.point});
        m_player.Frames();
    }
}

void Monkey::TouchAnywhere() {
    const Vector2 point = AnyPoint();
    m_player.HoldAt(point, static_cast<float>(Roll(30)) * HeadlessPlayer::kFrame);
    m_player.Frames(Roll(30));
}

void Monkey::Drag() {
    const Vector2 from = ChooseTarget().point;
    m_player.Drag(from, AnyPoint(), static_cast<float>(Roll(20)) * HeadlessPlayer::kFrame);
}

// Enough to rub a scratch card.
void Monkey::Scribble() {
    const Vector2 middle = ChooseTarget().point;
    m_player.Press(middle);
    // Each point lies within 15 percent of the screen's size from the middle, up to 144 across on
    // a width of 960. The finger stays down throughout.
    for (int stroke = 0; stroke < 20; ++stroke)
        m_player.MoveTo(middle + (AnyPoint() - Screen::Size() * 0.5f) * 0.3f);
    m_player.Release();
}

// The finger stays down during the moves that follow, until this one comes up again or a move that
// needs both fingers free lifts it.
void Monkey::ToggleSecondFinger() {
    if (m_secondFingerDown) return LiftSecondFinger();
    m_player.Press(ChooseTarget().point, kSecondFinger);
    m_secondFingerDown = true;
}

void Monkey::Back() {
    m_player.Back();
}

void Monkey::Wait() {
    m_player.Frames(Roll(10) == 0 ? Roll(600) : Roll(60));
}

void Monkey::Stutter() {
    constexpr std::array kFrameSeconds{1 / 30.f, 1 / 12.f, 0.3f};
    const float seconds = kFrameSeconds[Roll(kFrameSeconds.size())];
    m_player.Frames(1 + Roll(20), seconds);
}

void Monkey::Resize() {
    constexpr std::array<Vector2, 5> kScreens{{{960, 540}, {1260, 540}, {720, 540}, {600, 600}, {427, 240}}};
    Roll(3) == 0 ? m_player.Resize(kScreens[Roll(kScreens.size())]) : m_player.Turn();
}

void Monkey::Pause() {
    m_player.Pause();
    // The clock jumps while the game is paused and no frame runs, so the game first meets the new
    // time on resuming.
    m_player.Clock().Advance(Roll(3600));
    m_player.Resume();
}

// Sometimes backwards, and sometimes into another time zone.
void Monkey::ChangeDate() {
    constexpr std::array kDays{0.5, 1., 1., 1., 2., 31., 366., -0.5, -1., -31.};
    m_player.AdvanceDays(kDays[Roll(kDays.size())]);
    // Gives offsets from -12 to +14 hours, the span of the world's time zones.
    if (Roll(4) == 0) m_player.Clock().localOffsetSeconds = (Roll(27) - 12) * 3600;
}

void Monkey::ChangeNetwork() {
    m_player.GetDevice().reachability =
        Roll(4) == 0 ? Reachability::NotReachable : Reachability::LocalAreaNetwork;
}

void Monkey::FailVideo() {
    FailNextVideo();
}

void Monkey::Relaunch() {
    // Cleared without a release, because the finger belongs to the launch that is ending.
    // Otherwise LiftSecondFinger would later release one that the new launch never saw pressed.
    m_secondFingerDown = false;
    m_player.Quit();
    m_player.Http().exchanges.clear();
    m_player.Relaunch();
    m_player.Frames();
}

// Random jumps alone would seldom get as far as a tunnel.
void Monkey::PlayWell() {
    LiftSecondFinger();
    Bot(m_player).PlayFor(static_cast<float>(1 + Roll(10)));
}

void Monkey::LetGo() {
    // Gives no input until the run stops or 15 seconds are over. Either outcome will do, so the
    // result is dropped.
    static_cast<void>(m_player.Until([] { return !IsRunning(); }, 15));
}

// As if from a pickup, bought or not.
void Monkey::TakeForm() {
    using enum BonusType;
    constexpr std::array kForms{Tsunami, Ninja, GiantZ, Dragon, Quarterback, Balloons, GoldZ, RiderZ};
    Gameplay& game = *Gameplay::Instance();
    if (game.CountZombie() == 0 || game.run().forms.frozen() || game.run().tutorial.active()) return;
    game.OnGainBonus(kForms[Roll(kForms.size())]);
}

// Deeds that a monkey would need days for, and that open the missions' and the quests' rewards.
void Monkey::Achieve() {
    // The added 1 lets INGAME_REBORN itself be drawn. Actions with a higher value are not reached.
    const auto action =
        static_cast<COLLECT_ACTION>(Roll(static_cast<int>(COLLECT_ACTION::INGAME_REBORN) + 1));
    for (int form = 0; form < kFormCount; ++form) {
        for (int deed = 0; deed < 100; ++deed)
            LocalStatisticsTracker::TriggerAction(action, static_cast<BonusType>(form));
    }
    Run& run = Gameplay::Instance()->run();
    run.SetBrains(run.state.brainCollected + Roll(100));
    auto& quest = GameData().activeQuests()[Roll(kQuestSlots)];
    if (quest) quest->process = quest->maxProcess;
    if (Roll(2) == 0) GameData().CurrentProcess() = GameData().MaxProcess();
}

// --- Choosing.

// The middle of everything that a touch could press or drag now.
std::vector<Monkey::Target> Monkey::Targets() const {
    std::vector<Target> targets;
    for (const DrawEntry& entry : EngineLocal<DrawOrder>().Collect()) {
        if (!entry.drawable->TouchTarget() || !entry.interactable) continue;
        const GameObject& object = entry.drawable->GetObject();
        // A label inside a button yields the button's path but the label's own middle, so one
        // widget may be listed several times. Those whose middle is clipped away, as in a scrolled
        // list, are left out.
        const auto* handler = object.GetComponentInParent<PointerHandler>();
        const Vector2 middle = ScreenRect(object.GetTransform()).Center();
        if (!handler || !entry.clip.Contains(middle)) continue;
        targets.push_back({WidgetPath(handler->GetObject()), middle});
    }
    return targets;
}

// Of two widgets the one that has been tapped less, which leads into the corners.
Monkey::Target Monkey::ChooseTarget() {
    std::vector<Target> targets = Targets();
    std::optional<Target> chosen;
    for (int candidates = 0; candidates < 2 && !targets.empty();) {
        // Swapping the drawn one to the back and popping it means that no entry is looked at
        // twice, and so the loop ends even if all are covered.
        std::swap(targets[Roll(static_cast<int>(targets.size()))], targets.back());
        const Target target = std::move(targets.back());
        targets.pop_back();
        const GameObject* hit = ObjectAt(target.point);
        // Skips a widget that something else covers at this point. A hit on a child passes, since
        // its path begins with the widget's. Skipped ones do not use up one of the two candidates.
        if (!hit || !WidgetPath(*hit).starts_with(target.path)) continue;
        ++candidates;
        // With 5 taps on the first and 2 on the second, the second wins; a tie keeps the first. A
        // path not met before counts as 0.
        if (!chosen || m_taps[target.path] < m_taps[chosen->path]) chosen = target;
    }
    if (!chosen) return {"", AnyPoint()};
    ++m_taps[chosen->path];
    Note("  at " + chosen->path);
    return *chosen;
}

// From 0 to sides - 1, so `sides` must be positive.
int Monkey::Roll(int sides) {
    return static_cast<int>(m_dice.Next() % sides);
}

Vector2 Monkey::AnyPoint() {
    // The largest roll is 999, so a point never lies on the far edge, just outside the screen.
    return Vector2{Roll(1000), Roll(1000)} / 1000.f * Screen::Size();
}

void Monkey::LiftSecondFinger() {
    // The exchange makes a repeated call harmless, so moves can call this without asking whether
    // the finger is down.
    if (std::exchange(m_secondFingerDown, false)) m_player.Release(kSecondFinger);
}

}  // namespace gravelark
