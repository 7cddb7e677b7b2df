/*
 * Advances the run by moving the objects left instead of moving a camera. Follow takes the
 * leader's progress for a step, updates the slide of a blocked horde, adds to the distance and
 * shifts the objects; its result is meant for CountStuckTime, whose count decides in later steps
 * whether the view slides. StepView handles the glide from the menu position and the shake, and
 * PlaceHolder turns centre, slide and shake into the holder's offset.
 */
#include "run/core/world_scroll.h"

#include "data/game_defines.h"
#include "platform/scene/game_object.h"
#include "platform/scene/random.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "run/scenery/first_ground_tiles.h"
#include "run/scenery/ground_object.h"
#include "run/world/base_controller.h"
#include "run/world/world_layers.h"
#include "run/world/world_object_preloader.h"

namespace gravelark {
namespace {

constexpr int kMenuCenterX = -240;
constexpr int kRunCenterX = -120;
constexpr float kCenterSpeed = 240;  // pixels a second
constexpr float kShakeAmplitude = 60;

// Shares of the step's largest scroll by which the view slides away and back.
constexpr float kSlideAway = 0.25f;
constexpr float kSlideBack = 0.6f;
constexpr float kStandstillSpeed = 0.001f;

// An object with a tag that is not listed here stays where it is, even under the holder.
constexpr std::array kScrolledTags{tags::kDiamond, tags::kPlayer, tags::kCar,    tags::kHuman,
                                   tags::kBomb,    tags::kGround, tags::kHole,   tags::kMoving,
                                   tags::kBonus,   tags::kUfo,    tags::kTsunami};

void MoveLeft(BaseObject& object, float distance) {
    object.SetMapPos(object.mapPos() - Vector2{distance, 0});
}

}  // namespace

void WorldScroll::Restart() {
    m_mapWeight = 0;
    m_stuckFactor = m_stuckWeight = m_shakeY = m_shakeDuration = 0;
    m_centerX = kMenuCenterX;
    PlaceHolder();
}

void WorldScroll::Refresh() {
    WorldObjectPreloader::QueryAllActivated(m_activeObjects);
    m_run.ground.Collect(m_activeObjects);
}

void WorldScroll::StepObjects(float dt) {
    // By index, since a step may refresh the list. A contact may have put an object away already.
    for (std::size_t i = 0; i < m_activeObjects.size(); ++i) {
        BaseObject* object = m_activeObjects[i].Get();
        if (object && object->GetObject().ActiveSelf()) object->OnGameStep(dt);
    }
}

bool WorldScroll::Follow(float chopX, float dt, float maxChop) {
    const bool stuck = UpdateStuckWeight(chopX, dt, maxChop);
    m_mapWeight += chopX;
    QuerryAndChop(chopX);
    return stuck;
}

bool WorldScroll::UpdateStuckWeight(float chopX, float dt, float maxChop) {
    if (m_stuckFactor >= STUCK_DELAY_TIME) {
        // Shares of maxChop keep the slide in proportion to the step: with a maxChop of 0.05 the
        // view slides away by 0.0125 and comes back by 0.03.
        m_stuckWeight += kSlideAway * maxChop;
        return false;
    }
    // The step that closes the last of the slide counts as stuck even if the leader moved.
    const bool slidesHome = m_stuckWeight > 0 && m_stuckWeight <= kSlideBack * maxChop;
    m_stuckWeight = std::max(m_stuckWeight - kSlideBack * maxChop, 0.f);
    return !m_run.SaucerFlies() && (slidesHome || chopX < kStandstillSpeed * dt);
}

void WorldScroll::QuerryAndChop(float chopX) {
    if (!m_run.gameplay.IsPlaying()) return;
    if (RunDebugLayer* debug = m_run.hooks.debugLayer; debug && m_run.clock.dt() > 0) {
        debug->SetChopX(chopX * 0.1f / m_run.clock.dt());
    }
    // Objects spawned during this step must be in the list too, or they would lag behind the
    // ground by one scroll.
    Refresh();
    const Transform* holder = m_run.scene.objectHolder.Get();
    for (const Handle<BaseObject>& object : m_activeObjects) {
        // Children of other objects already move with their parent and would be shifted twice.
        if (object->GetTransform().Parent() != holder) continue;
        if (std::ranges::find(kScrolledTags, object->GetObject().Tag()) == kScrolledTags.end()) continue;
        MoveLeft(*object, chopX);
        m_run.tutorial.OnScrolled(*object);
    }
    if (m_run.scene.groundTransition->GetObject().ActiveSelf())
        MoveLeft(*m_run.scene.groundTransition, chopX);
    for (const Handle<FirstGroundTiles>& strip : m_run.scene.firstGroundTiles) strip->Slide(chopX);
}

void WorldScroll::StepView(float dt) {
    if (m_shakeDuration > 0) {
        m_shakeDuration -= dt;
        // Full strength while a second or more is left, then a linear fade: with 0.5 seconds left
        // the swing is at most 30 pixels.
        m_shakeY = m_shakeDuration > 0
                       ? kShakeAmplitude * Random::InsideUnitSphere().y * std::min(m_shakeDuration, 1.f)
                       : 0;
    }
    // The cast cuts toward zero, which moves a negative centre to the right: -240 plus 1.2 is
    // -238.8 and becomes -238. Even a tiny step therefore gains a pixel.
    m_centerX = static_cast<int>(MoveTowards(static_cast<float>(m_centerX), kRunCenterX, kCenterSpeed * dt));
    PlaceHolder();
}

void WorldScroll::CountStuckTime(bool stuck, float dt) {
    if (stuck) {
        m_stuckFactor += dt;
        // The form is told the time in whole half seconds, so 1.3 seconds arrive as 2.
        m_run.forms.current().SignalStuck(static_cast<int>(m_stuckFactor * 2));
    } else if (m_stuckFactor > 0) {
        // The count runs down twice as fast as it grew. While no distance has been covered its
        // floor is the delay itself, so the view goes on sliding.
        m_stuckFactor = std::max(m_mapWeight > 0 ? 0 : STUCK_DELAY_TIME, m_stuckFactor - 2 * dt);
    }
}

void WorldScroll::Recover() {
    // The distance counts only when the world really moves by it, or the road would be laid with an overlap.
    if (m_run.gameplay.IsPlaying()) m_mapWeight += m_stuckWeight;
    // Shifting the objects left by the slide makes up for the holder's jump back to the right, so
    // the picture stays still. The weight must be used before it is cleared.
    QuerryAndChop(m_stuckWeight);
    m_stuckFactor = m_stuckWeight = m_shakeY = m_shakeDuration = 0;
    PlaceHolder();
}

void WorldScroll::PlaceHolder() {
    const float x = static_cast<float>(m_centerX) - GameDefines::GAME_UNIT * m_stuckWeight;
    m_run.scene.objectHolder->SetAnchoredPosition({x, m_shakeY});
}

}  // namespace gravelark
