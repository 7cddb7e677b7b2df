/*
 * Runs small scenes in a headless player and checks the order and lifetime of what happens in
 * them. Hooks, routines and tweens append words to a shared list, which the tests compare after
 * stepping frames or seconds. Creating or changing objects has some effects at once, while
 * destruction and timed work need the player to advance. The remaining tests read transforms,
 * handles, pooled objects and an event's sum in the same way.
 */
#include <gmock/gmock.h>

#include "platform/scene/effect_pool.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/tween/tween.h"
#include "support/headless_player.h"

namespace gravelark {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Lines = std::vector<std::string>;

class HookRecorder : public Component {
public:
    HookRecorder(Lines& lines, std::string prefix = {}) : m_lines(lines), m_prefix(std::move(prefix)) {}

    void Note(const char* what) { m_lines.push_back(m_prefix + what); }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

private:
    void FixedUpdate() override { Note("fixed"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }

    Lines& m_lines;
    std::string m_prefix;
};

// The text is taken by value because the coroutine outlives the caller's temporary. The list is
// only referred to, so it must outlive the routine.
Routine NoteAfter(Lines& lines, RoutinePause pause, std::string line) {
    co_await pause;
    lines.push_back(line);
}

class SceneCore : public testing::Test {
protected:
    // Leaves the list empty, so the next check sees only what was added since.
    Lines Taken() { return std::exchange(lines, {}); }

    // The order of these members matters: the list is built first and destroyed last, since
    // recorders and routines refer to it, and the player exists before the object is created.
    Lines lines;
    HeadlessPlayer player;
    GameObject& object = GameObject::Create("object");
};

TEST_F(SceneCore, AFrameRunsItsStagesInOrderAndDestroysLast) {
    auto& recorder = object.AddComponent<HookRecorder>(lines);
    recorder.StartRoutine(NoteAfter(lines, EndOfFrame(), "end of frame"));
    // Started second but logged first: the kind of pause decides the stage at which a routine goes
    // on, not the order of starting.
    recorder.StartRoutine(NoteAfter(lines, NextFrame(), "routine"));
    Tween::DelayedCall(object, 0, [&] { lines.push_back("tween"); });
    const Handle<HookRecorder> handle = recorder;
    // Destroying only marks the object. Its handle stays valid and its hooks run for the whole
    // coming frame, with disable and destroy at the very end.
    object.Destroy();
    EXPECT_TRUE(handle);

    // One and a half fixed steps hold just one whole step, hence a single "fixed" in the list.
    player.Frames(1, Time::kFixedDelta * 1.5f);
    EXPECT_THAT(Taken(), ElementsAre("awake", "enable", "start", "fixed", "update", "routine", "tween",
                                     "late", "end of frame", "disable", "destroy"));
    GameObject::Create("successor").AddComponent<Component>();
    EXPECT_FALSE(handle) << "a handle must not follow its slot to a new object";
}

TEST_F(SceneCore, HooksWaitForTheBuilderAndAllWakeBeforeAnyIsEnabled) {
    // The builder finishes before any hook runs, so an Awake can count on the complete family of
    // objects. Both wake before either is enabled, parent first.
    GameObject::Create("parent", nullptr, [&](GameObject& parent) {
        parent.AddComponent<HookRecorder>(lines, "parent ");
        parent.AddChild("child").AddComponent<HookRecorder>(lines, "child ");
        lines.push_back("built");
    });
    EXPECT_THAT(Taken(),
                ElementsAre("built", "parent awake", "child awake", "parent enable", "child enable"));
}

TEST_F(SceneCore, WhatIsTimedEndsWhenItsOwnerIsPutAwayEvenBriefly) {
    object.AddComponent<Component>().StartRoutine(NoteAfter(lines, WaitSeconds(0.1f), "routine"));
    Tween::MoveAnchored(object, {100, 0}, 0.1f).OnComplete([&] { lines.push_back("tween"); });
    // No frame passes between the two calls, so ending the routine and the tween can't be left to
    // a check made once a frame.
    object.SetActive(false);
    object.SetActive(true);
    player.Seconds(1);
    EXPECT_THAT(lines, IsEmpty());
    EXPECT_EQ(object.GetTransform().LocalPosition().x, 0);
}

TEST_F(SceneCore, OnlyUnscaledWaitsGoOnAtTimeScaleZero) {
    auto& component = object.AddComponent<Component>();
    component.StartRoutine(NoteAfter(lines, WaitSeconds(0.1f), "game"));
    component.StartRoutine(NoteAfter(lines, WaitRealSeconds(0.1f), "real"));
    // The tweens wait 0.2 against 0.1 for the routines, which fixes the order within each clock.
    // The scaled pair isn't lost at scale zero and finishes once the scale is 1 again.
    Tween::DelayedCall(object, 0.2f, [&] { lines.push_back("game tween"); });
    Tween::DelayedCall(object, 0.2f, [&] { lines.push_back("real tween"); }).Unscaled();
    Time::SetScale(0);
    player.Seconds(1);
    EXPECT_THAT(Taken(), ElementsAre("real", "real tween"));
    Time::SetScale(1);
    player.Seconds(1);
    EXPECT_THAT(Taken(), ElementsAre("game", "game tween"));
}

TEST_F(SceneCore, ARoutineMayStopItselfFromWithinANestedOne) {
    struct Script {
        static Routine Inner(Component& owner) {
            co_await NextFrame();
            // Outer is suspended on this routine, so stopping must end the whole chain. If only
            // Inner ended, Outer would go on and log "never".
            owner.StopAllRoutines();
            co_await NextFrame();
        }
        static Routine Outer(Component& owner, Lines& lines) {
            lines.push_back("at once");
            co_await Inner(owner);
            lines.push_back("never");
        }
    };
    auto& component = object.AddComponent<Component>();
    component.StartRoutine(Script::Outer(component, lines));
    // StartRoutine runs the body up to its first pause, so this line is there before any frame.
    EXPECT_THAT(lines, ElementsAre("at once"));
    player.Frames(5);
    EXPECT_THAT(lines, ElementsAre("at once"));
}

TEST_F(SceneCore, TweensDelayEaseReturnAndEndExactly) {
    Transform& transform = object.GetTransform();
    Tween::MoveAnchored(object, {100, 0}, 1).SetDelay(0.5f).SetEase(Ease::InQuad).PingPong(1).OnComplete([&] {
        lines.push_back("done");
    });
    player.Seconds(1);
    // After the delay of 0.5, half of the one-second move has passed, and InQuad gives 0.5 * 0.5 =
    // 0.25 of 100. The way out ends at 1.5 and the way back at 2.5, so by 3.5 the value must be
    // exactly 0 and the callback has run once.
    EXPECT_NEAR(transform.LocalPosition().x, 25, 2);
    player.Seconds(0.5f);
    EXPECT_NEAR(transform.LocalPosition().x, 100, 4);
    player.Seconds(2);
    EXPECT_EQ(transform.LocalPosition().x, 0);
    EXPECT_THAT(lines, ElementsAre("done"));
}

TEST_F(SceneCore, RectanglesFollowTheirParent) {
    object.GetTransform().SetSizeDelta({200, 100}).SetLocalScale(2).SetAnchoredPosition({10, 0});
    Transform& corner = object.AddChild("corner").GetTransform();
    corner.SetAnchor({1, 1}).SetPivot({1, 1}).SetSizeDelta({20, 10});
    const Transform& filling = object.AddChild("filling").GetTransform().Stretch(5);
    // The parent is centred on x = 10 and its scaled half width is 100 * 2, so its right edge is
    // at 210. The corner is 20 * 2 = 40 wide and ends there, so it starts at 170.
    EXPECT_EQ(corner.WorldRect(), (Rect{{170, 80}, {40, 20}}));

    object.GetTransform().SetSizeDelta({400, 100});
    // The wider parent ends at 10 + 200 * 2 = 410. The filling child's unscaled size is the
    // parent's less 5 on each side: 390 by 90.
    EXPECT_EQ(corner.Position(), Vector2(410, 100));
    EXPECT_EQ(filling.Size(), Vector2(390, 90));
}

TEST_F(SceneCore, ALoadSparesKeptObjectsAndQuittingTellsThem) {
    Resources::Current().AddScene("Next", [](GameObject& root) { root.AddChild("newcomer"); });
    const Handle<GameObject> dropped = object;
    GameObject& kept = object.AddChild("kept");
    // The kept object is a child of one that the load removes, so it must survive the loss of its
    // parent.
    kept.KeepAcrossLoads();

    Scenes::LoadAsync("Next");
    EXPECT_LT(Scenes::Progress(), 1);
    ASSERT_TRUE(player.Until([] { return GameObject::Find("newcomer"); }));
    EXPECT_FALSE(dropped);

    kept.AddComponent<HookRecorder>(lines);
    player.Quit();
    // There is no "start" because the player quits before another frame has run.
    EXPECT_THAT(lines, ElementsAre("awake", "enable", "quit", "disable", "destroy"));
}

TEST_F(SceneCore, TheEffectPoolReusesWhatWasDeactivatedAndForgetsWhatWasDestroyed) {
    Resources::Current().AddTemplate("effects/Spark", [](GameObject&) {});
    GameObject* first = EffectPool::Take("effects/Spark");
    GameObject* second = EffectPool::Take("effects/Spark");
    EXPECT_NE(first, second);

    first->Destroy();
    second->SetActive(false);
    // Destruction takes effect during the frame. After it, only the deactivated second object can
    // be taken again, and taking it makes it active.
    player.Frames();
    EXPECT_EQ(EffectPool::Take("effects/Spark"), second);
    EXPECT_TRUE(second->ActiveSelf());
    EXPECT_EQ(EffectPool::Take("effects/Unknown"), nullptr);
}

TEST_F(SceneCore, AListenerEndsWithItsOwner) {
    Event<int> event;
    int sum = 0;
    event.Add(object, [&](int value) { sum += value; });
    event(1);
    object.Destroy();
    // Lets the destruction take place. A listener that outlived its owner would bring the sum to
    // 11.
    player.Frames();
    event(10);
    EXPECT_EQ(sum, 1);
}

}  // namespace
}  // namespace gravelark
