/*
 * Turns the state of the run into one finger that is down or up, decided anew in each frame. On
 * foot, Plan looks at the road and stores the distance at which to press and the length of the
 * hold; WantsToJump turns these into frames, and Reconsider may move the lift while the finger is
 * down. A dragon has no plan and is steered by height alone. All moments are counts of the bot's
 * own frames, so frames run on the player directly do not count.
 */
#include "support/game/bot.h"

#include "data/game_defines.h"
#include "platform/scene/camera.h"
#include "run/core/run.h"
#include "run/gameplay.h"
#include "run/world/base_player_object.h"
#include "support/game/jump_planner.h"

namespace gravelark {
namespace {

// A touch point on the road, clear of every button.
constexpr Vector2 kThumb{0.6f, 0.35f};
constexpr float kForesightSeconds = 2.5f;

// In frames.
constexpr int kTouchLatency = 2;
constexpr int kLookInterval = 6;
constexpr int kLeastSlack = 3;
constexpr int kMostSlack = 5;
constexpr int kPatience = 20;
constexpr int kPushingPatience = 240;

int InFrames(float seconds) {
    return static_cast<int>(std::lround(seconds / HeadlessPlayer::kFrame));
}

// Half the head's width goes into the ground check along with its position.
bool Stands(Gameplay& game, BasePlayerObject& head) {
    return !head.isJumping() &&
           game.IsInGround(head.GetTransform().AnchoredPosition(), head.AnchoredRect().size.x / 2);
}

// Nothing that a jump begun now could reach, or would have to make room for.
bool IsClear(const RoadAhead& road) {
    // Any other floor counts, whether higher, lower or missing. The road must hold at least this
    // many steps, as span::first demands.
    constexpr int kReach = 90;
    return std::ranges::all_of(std::span(road.steps).first(kReach), [&](const RoadAhead::Step& step) {
        return step.things.empty() && step.floor == road.steps.front().floor;
    });
}

}  // namespace

Bot::Bot(HeadlessPlayer& player, Skill skill) : m_player(player), m_skill(skill), m_random(skill.seed) {}

void Bot::Frame() {
    Gameplay* game = Gameplay::Instance();
    ++m_now;
    // While the run stands still, Forget drops the plan and renews the time of the last advance,
    // so that the wait is not taken for an obstacle.
    if (game && game->IsPlaying() && !game->run().forms.frozen() && game->GetHeadZombie()) {
        Touch(WantsToPress(*game));
    } else {
        Forget();
    }
    // The touch is posted before the frame runs.
    m_player.Frames();
}

bool Bot::PlayUntil(const std::function<bool()>& condition, float timeout) {
    const auto ended = [] { return !Gameplay::Instance() || Gameplay::Instance()->run().state.ended; };
    bool reached = condition();
    // The condition is asked again before the end of the run is, so a frame that brings both
    // counts as reached.
    for (int left = InFrames(timeout); !reached && left > 0 && !ended(); --left) {
        Frame();
        reached = condition();
    }
    Forget();
    return reached;
}

bool Bot::PlayFor(float seconds) {
    // The extra second keeps the time limit from running out first, so false can only mean that
    // the run ended.
    return PlayUntil([this, end = m_now + InFrames(seconds)] { return m_now >= end; }, seconds + 1);
}

bool Bot::WantsToPress(Gameplay& game) {
    // Small steps add up, because the mark moves only once the horde is more than 0.1 away from
    // it. A jump back to the start of a road counts as an advance too.
    if (std::abs(game.mapWeight() - m_advancedTo) > 0.1f) {
        m_advancedTo = game.mapWeight();
        m_lastAdvance = m_now;
    }
    switch (game.currentBonusType()) {
        // The wave runs through everything, and the balloons float above it.
        case BonusType::Tsunami:
        case BonusType::Balloons: return false;
        case BonusType::Dragon: return WantsToFlap(game);
        default: return WantsToJump(game);
    }
}

bool Bot::WantsToJump(Gameplay& game) {
    if (m_now >= m_nextLook) {
        // Plans only with no jump pending, the finger up and the head on the ground.
        if (!m_pressFrom && m_now > m_liftAt && Stands(game, *game.GetHeadZombie())) Plan(game);
        // `m_pressing` is still the state of the last frame here. Without a reaction time, the
        // planned hold stands.
        if (m_pressing && m_now < m_liftAt && m_skill.reactionSeconds > 0 && !Blocked()) Reconsider(game);
    }
    // A plan made just above can press in this same frame.
    if (m_pressFrom && (game.mapWeight() >= *m_pressFrom || Blocked())) {
        m_pressFrom.reset();
        m_pressAt = m_now;
        // At least one frame, or an early lift could cancel the press: a hold of 5 with an error
        // of -7 gives 1. A hold of 12 begun at frame 100 with an error of -2 keeps the finger down
        // from 100 to 109.
        m_liftAt = m_now + std::max(m_hold + m_liftError, 1);
    }
    return m_now < m_liftAt;
}

void Bot::Plan(Gameplay& game) {
    m_nextLook = m_now + kLookInterval;
    const RoadAhead road = Look(game);
    if (IsClear(road) && !Blocked()) return;
    const JumpPlanner planner(road, game.currentBonusType(), Slack());
    std::optional<JumpPlanner::Jump> jump = planner.NextJump(kTouchLatency);
    if (Blocked()) {
        // A horde that is pushing something gets more time. Otherwise it jumps at once and holds
        // for as long as the planner allows.
        if (road.pushing && m_now - m_lastAdvance < kPushingPatience) return;
        jump = {kTouchLatency, planner.LongestHold()};
    }
    // A later take-off is left to a later look. With a slack of 3 the limit is 14 frames, and the
    // next look comes after 6.
    if (!jump || jump->takeOff > kTouchLatency + kLookInterval + 2 * Slack()) return;

    // Half a frame less keeps rounding from delaying the press. A take-off in 8 frames without
    // error gives 5.5 frames of travel, which a steady pace passes on the sixth. Zero or less
    // presses at once.
    const float frames = static_cast<float>(jump->takeOff - kTouchLatency + DrawError()) - 0.5f;
    m_pressFrom = game.mapWeight() + frames * HeadlessPlayer::kFrame * game.GetCurrenMoveXSpeed();
    m_hold = jump->hold;
    m_liftError = DrawError();
    m_takeOffY = game.GetHeadZombie()->mapPos().y;
}

// The far side of a gap may come into sight only after the take-off.
void Bot::Reconsider(Gameplay& game) {
    const RoadAhead road = Look(game);
    // Stays at zero until the touch has had time to take effect.
    const int age = std::max(m_now - m_pressAt - kTouchLatency, 0);
    // Keeps the error drawn for this jump. A new draw at each look would make the finger waver.
    m_liftAt = m_pressAt + m_liftError +
               JumpPlanner(road, game.currentBonusType(), Slack()).BestHold(age, m_takeOffY);
    m_nextLook = m_now + kLookInterval;
}

// Keeps over whatever the next moments bring, and high over a gap.
bool Bot::WantsToFlap(Gameplay& game) const {
    constexpr int kLookAhead = 45;
    constexpr float kOverGap = 1.6f;
    constexpr float kClearance = 0.3f;
    const RoadAhead road = Look(game);
    // Starts just below the floor, so that a level, empty road needs no flap.
    float height = road.steps.front().floor - kClearance;
    for (const RoadAhead::Step& step : std::span(road.steps).first(kLookAhead)) {
        if (step.floor == RoadAhead::kNoFloor) height = std::max(height, kOverGap);
        if (step.floor > road.steps.front().floor) height = std::max(height, step.floor + kClearance);
        for (const RoadAhead::Thing& thing : step.things) {
            if (thing.worth < 0 && thing.low < step.floor) height = std::max(height, thing.high + kClearance);
        }
    }
    // Asked each frame, so the finger goes down below this height and up again once it is reached.
    return game.GetHeadZombie()->mapPos().y < height;
}

RoadAhead Bot::Look(Gameplay& game) const {
    float sight = game.run().road.End() - 0.5f;
    if (m_skill.reactionSeconds > 0) {
        const float edge = game.objectHolder().InverseTransformPoint(Camera::Main().VisibleWorld().Max()).x;
        // Takes off the road covered during the reaction time: at speed 4 and 0.25 seconds, one
        // unit.
        sight = edge / GameDefines::GAME_UNIT - m_skill.reactionSeconds * game.GetCurrenMoveXSpeed();
    }
    return RoadAhead::Look(game, std::min(sight, kForesightSeconds * game.GetCurrenMoveXSpeed()),
                           m_skill.wantsPickups);
}

bool Bot::Blocked() const {
    return m_now - m_lastAdvance > kPatience;
}

// A novice does not know how unsteady the finger is, and leaves no more room for it than a practised player.
int Bot::Slack() const {
    // Even a bot without error plans with the least slack.
    return std::clamp(InFrames(2.5f * m_skill.errorSeconds), kLeastSlack, kMostSlack);
}

int Bot::DrawError() {
    // Three uniform draws from -1 to 1 add up to a bell of deviation 1.
    float sum = 0;
    // A remainder of 0 gives -1, 1000 gives 0 and 2000 gives 1. The sum stays within 3, so no
    // error exceeds three deviations.
    for (int draw = 0; draw < 3; ++draw) sum += static_cast<float>(m_random.Next() % 2001) / 1000 - 1;
    return InFrames(sum * m_skill.errorSeconds);
}

void Bot::Forget() {
    // Lies before any frame counted, so the finger counts as up and a new plan can begin.
    m_liftAt = -1;
    m_pressFrom.reset();
    m_lastAdvance = m_now;
    Touch(false);
}

void Bot::Touch(bool press) {
    // Posts only changes: a finger that stays down or up sends nothing.
    if (std::exchange(m_pressing, press) == press) return;
    Input::PostTouch(
        {.phase = press ? TouchPhase::Began : TouchPhase::Ended, .position = Screen::Size() * kThumb});
}

}  // namespace gravelark
