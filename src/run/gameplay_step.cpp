// One frame of a run: the game step, then the finger.
#include <fmt/core.h>

#include "foundation/kit/views.h"
#include "foundation/noise.h"
#include "platform/physics/physics_world.h"
#include "platform/render/gui.h"
#include "platform/scene/game_object.h"
#include "platform/scene/input.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "run/core/run.h"
#include "run/display/run_display.h"
#include "run/display/run_views.h"
#include "run/gameplay.h"
#include "run/objects/ufo_object.h"
#include "run/scenery/bird_object.h"
#include "run/scenery/ground_object.h"
#include "run/world/base_controller.h"
#include "run/world/base_player_object.h"

namespace gravelark {
namespace {

// Physics moves first, then the scroll, then the scene objects and last the current form, so the
// form steps against a world that has already moved. Inactive scene objects are skipped, but all
// four pointers are dereferenced and must be set.
void StepWorld(Run& run, float dt) {
    PhysicsWorld::Instance().Step(dt);
    run.scroll.StepObjects(dt);
    const RunScene& scene = run.scene;
    for (BaseObject* object :
         std::initializer_list<BaseObject*>{scene.ufoObject.Get(), scene.groundTransition.Get(),
                                            scene.birds[0].Get(), scene.birds[1].Get()}) {
        if (object->GetObject().ActiveSelf()) object->OnGameStep(dt);
    }
    run.forms.current().OnGameStep(dt);
}

// How far the head has advanced, or the saucer while there is no head.
float LeaderAdvance(const Run& run) {
    // The result is never negative: a leader at x = -3 counts as 0, and so does having no leader.
    const BaseObject* leader = run.forms.current().GetHeadZombie();
    if (!leader && run.SaucerFlies()) leader = run.scene.ufoObject;
    return leader ? std::max(leader->mapPos().x, 0.f) : 0;
}

// A run can start while the menu is still up.
void KeepRunViewInFront() {
    if (IsViewVisible(views::kMainMenu)) {
        Log::Info("KALDO - force hide main menu");
        HideView(views::kMainMenu);
    }
    if (!IsViewVisible(views::kInGame)) {
        Log::Info("KALDO - force show ingame menu");
        ShowView(views::kInGame);
    }
}

}  // namespace

// Touches are read even when the step is skipped, and after it, so a tap reaches the form once
// this frame's ProcessJump() is over. Only the first touch counts; further fingers are ignored.
void Gameplay::Update() {
    if (IsPlaying() && !m_run->forms.frozen()) OnGameStep();

    if (Input::Touches().empty()) return;
    const Touch& touch = Input::Touches().front();
    if (touch.phase == TouchPhase::Began) OnTapDown(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Moved) OnTapMove(touch.fingerId, touch.position);
    if (touch.phase == TouchPhase::Ended) OnTapUp(touch.fingerId);
}

void Gameplay::OnGameStep() {
    Run& run = *m_run;
    // When the clock refuses the step, nothing below runs. The rest of the step uses the clock's
    // own dt, not Time::Delta().
    if (!run.clock.BeginStep(Time::Delta())) return;
    const float dt = run.clock.dt();
    StepWorld(run, dt);

    // Read before ChopX() runs, so Follow() gets the limit as it stood before this step's chop.
    const float maxChop = MaxChop();
    run.forms.current().ChopX(dt);
    const bool stuck = run.scroll.Follow(LeaderAdvance(run), dt, maxChop);
    // The reborn buff does not run down while the saucer flies.
    if (isInRebornBuff() && !run.SaucerFlies()) run.state.rebornBuffDuration -= dt;
    run.scroll.StepView(dt);

    // Counted once, after the world has moved, so the record, the display and the end-of-run check
    // below agree on one number.
    const int count = CountZombie();
    run.statistics.m_maxZombies = std::max(run.statistics.m_maxZombies, count);
    scene().display->ShowHordeSize(count);
    run.forms.current().ProcessJump(run.clock.Advance(GetCurrenMoveXSpeed()));
    scene().display->ShowClock(run.clock.realPlayTime());
    run.scroll.CountStuckTime(stuck, dt);

    run.road.KeepAhead();
    run.forms.CountDown(dt);
    // Asked again in case something earlier in the step has ended the run; the menu must not be
    // hidden then.
    if (IsPlaying()) KeepRunViewInFront();
    // An empty horde does not end the run while the saucer still flies.
    if (count == 0 && !run.SaucerFlies()) EndGame(false);
}

void Gameplay::OnTapDown(int, Vector2 touchPos) {
    if (!scene().display->IsOnPauseButton(touchPos)) m_run->forms.current().SignalJump();
}

void Gameplay::OnTapMove(int, Vector2) {}

void Gameplay::OnTapUp(int) {
    m_run->forms.current().ReleaseJump();
}

void Gameplay::OnGUI() {
    const RunDebugLayer* debug = hooks().debugLayer;
    BasePlayerObject* head = debug && debug->ShowsHeadInfo() && IsPlaying() ? GetHeadZombie() : nullptr;
    if (!head) return;
    const Vector2 velocity = head->rigidbody2D().velocity();
    Gui::TextArea(fmt::format(
        "{}  dtTime: {:.3f}  isJumping: {}\nmapX: {:.3f}  mapY: {:.3f}  velocity: ({:.1f}, {:.1f})",
        head->GetObject().Name(), m_run->clock.dt(), head->isJumping(), head->mapPos().x, head->mapPos().y,
        velocity.x, velocity.y));
}

// Shakes for half a second at full strength, then fades over the second half: damping is 1 up to
// 0.25 s, 0.5 at 0.375 s and 0 at 0.5 s. 2 * noise - 1 turns a noise value of 0 to 1 into -1 to 1,
// so a value of 0.75 moves x by 5 and y by 10 before damping. The random start gives each shake
// its own stretch of noise.
Routine Gameplay::Shake() {
    constexpr float kSeconds = 0.5f;
    constexpr Vector2 kReach{10, 20};
    const int start = Random::Range(-1000, 1000);
    for (float elapsed = 0; elapsed < kSeconds;) {
        elapsed += Time::Delta();
        const float progress = elapsed / kSeconds;
        const float damping = 1 - std::clamp(2 * progress - 1, 0.f, 1.f);
        const double along = start + static_cast<double>(progress);
        const Vector2 noise{Util::Noise::GetNoise(along, 0, 0), Util::Noise::GetNoise(0, along, 0)};
        GetTransform().SetPosition((2.f * noise - 1.f) * kReach * damping);
        co_await NextFrame();
    }
    // The last frame can leave a remainder, so the resting place is set outright.
    GetTransform().SetAnchoredPosition({0, 0});
}

}  // namespace gravelark
