// Plays a run by touch alone: it looks at the world, and presses and lifts one finger. It works in any scene
// that holds a run, in every form and at every speed, and it leaves the game's random numbers alone.
//
//     Bot bot(player);                 // or Bot(player, Bot::Skill::Human(seed))
//     EXPECT_TRUE(bot.PlayUntil([&] { return player.Game().realTunnelIdx() == 5; }, 300));
#pragma once

#include <functional>
#include <optional>

#include "platform/scene/random.h"
#include "support/headless_player.h"

namespace gravelark {

class Gameplay;
struct RoadAhead;

struct BotSkill {
    // With a reaction time the bot sees only what has been on screen for that long; without, all the road
    // built.
    float reactionSeconds = 0;
    // The standard deviation of the moments at which it presses and lifts.
    float errorSeconds = 0;
    std::uint64_t seed = 1;
    // Otherwise it keeps clear of them.
    bool wantsPickups = true;

    // A practised player.
    static BotSkill Human(std::uint64_t seed = 1) { return {0.25f, 0.035f, seed}; }
    // Somebody in their first few runs.
    static BotSkill Novice(std::uint64_t seed = 1) { return {0.35f, 0.09f, seed}; }
};

class Bot {
public:
    using Skill = BotSkill;

    explicit Bot(HeadlessPlayer& player, Skill skill = {});

    // Runs one frame.
    void Frame();
    // False when the run ends, or the time is up, before the condition holds. It lifts its finger at the end.
    [[nodiscard]] bool PlayUntil(const std::function<bool()>& condition, float timeout = 120);
    // False when the run ends before that.
    bool PlayFor(float seconds);

    bool Pressing() const { return m_pressing; }

private:
    bool WantsToPress(Gameplay& game);
    bool WantsToJump(Gameplay& game);
    bool WantsToFlap(Gameplay& game) const;
    void Plan(Gameplay& game);
    void Reconsider(Gameplay& game);
    RoadAhead Look(Gameplay& game) const;
    bool Blocked() const;
    int Slack() const;
    int DrawError();
    void Forget();
    void Touch(bool press);

    HeadlessPlayer& m_player;
    Skill m_skill;
    SeededRandomSource m_random;
    bool m_pressing = false;

    // In frames.
    int m_now = 0;
    int m_nextLook = 0;
    int m_pressAt = -1;
    int m_hold = 0;
    int m_liftAt = -1;
    int m_liftError = 0;
    int m_lastAdvance = 0;
    // The distance at which the planned jump begins: the horde may be held up on its way there.
    std::optional<float> m_pressFrom;
    float m_advancedTo = 0;
    float m_takeOffY = 0;
};

}  // namespace gravelark
