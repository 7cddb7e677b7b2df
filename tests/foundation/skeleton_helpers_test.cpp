/*
 * Checks skeletons whose drawing is worked out on a worker thread, and a pool that hands out
 * skeleton avatars. The threaded skeletons are compared with one left to the main thread, then
 * changed and destroyed while frames run. The pool test follows avatars from the first request
 * through reuse and parking to the final clearing.
 */
#include <gtest/gtest.h>

#include "foundation/skeleton_avatar_pool.h"
#include "foundation/skeleton_manual_updater.h"
#include "platform/scene/resources.h"
#include "support/headless_player.h"
#include "support/skeletons.h"

namespace gravelark {
namespace {

class EveryFrame : public Component {
public:
    explicit EveryFrame(Action action) : m_action(std::move(action)) {}

private:
    void Update() override { m_action(); }

    Action m_action;
};

TEST(SkeletonThread, DrawsWhatTheMainThreadWould) {
    HeadlessPlayer player;
    SkeletonAnimation &plain = AddZombie(), &listed = AddZombie(), &added = AddZombie();
    auto& updater =
        GameObject::Create("updater").AddComponent<SkeletonManualUpdater>(std::vector{Handle(listed)});
    updater.AddSkeleton(added);
    updater.AddSkeleton(added);
    EXPECT_TRUE(added.isUsingThread);
    EXPECT_FALSE(MeshOf(added).empty());

    for (int frame = 0; frame < 20; ++frame) {
        ASSERT_EQ(MeshOf(added), MeshOf(plain)) << frame;
        ASSERT_EQ(MeshOf(listed), MeshOf(plain)) << frame;
        player.Frames();
    }
    EXPECT_FALSE(listed.isUsingThread);
}

TEST(SkeletonThread, SkeletonsComeChangeAndGoWhileTheWorkerRuns) {
    HeadlessPlayer player;
    SkeletonManualUpdater& updater = *SkeletonManualUpdater::Instance();
    player.Frames();
    std::vector<Handle<SkeletonAnimation>> crowd;
    // Each frame adds a zombie and changes the hats. At sizes 5, 10 and so on the third newest is
    // destroyed, so its handle goes empty and is skipped from then on, while crowd[0] survives.
    GameObject::Create("meddler").AddComponent<EveryFrame>([&] {
        updater.AddSkeleton(*crowd.emplace_back(AddZombie()));
        for (SkeletonAnimation* zombie : crowd) {
            if (zombie) zombie->SetAttachment("Hat_1", crowd.size() % 2 ? "cap" : "fez");
        }
        if (crowd.size() % 5 == 0) crowd[crowd.size() - 2]->SetRig("rigs/zombie");
        if (crowd.size() % 5 == 0) crowd[crowd.size() - 3]->GetObject().Destroy();
    });
    player.Frames(60);
    // It joined during the first of the 60 frames, which leaves 59 that advance it.
    EXPECT_NEAR(crowd[0]->TrackTime(), 59 * HeadlessPlayer::kFrame, 1e-3);
    player.Quit();
}

TEST(SkeletonAvatarPool, CopiesReusesAndParksAvatars) {
    HeadlessPlayer player({.registerContent = SkeletonAvatarPool::RegisterTemplate});
    SkeletonAvatarPool& pool = *SkeletonAvatarPool::Instance();
    GameObject& stage = GameObject::Create("stage");
    EXPECT_EQ(pool.New("Run", nullptr), nullptr);
    EXPECT_EQ(player.Problems().size(), 1u);

    SkeletonAnimation* first = pool.New("Zombie_Run", &stage.GetTransform());
    SkeletonAnimation* second = pool.New("Zombie_Run", &stage.GetTransform());
    EXPECT_NE(first, second);
    EXPECT_EQ(first->AnimationName(), "Move_1");
    first->GetObject().SetActive(false);
    // An inactive avatar is reused for its own name, not for another, and stays where it was when
    // no parent is given.
    EXPECT_NE(pool.New("Zombie_Idle", nullptr), first);
    EXPECT_EQ(pool.New("Zombie_Run", nullptr), first);
    EXPECT_EQ(first->GetObject().Parent(), &stage);

    stage.SetActive(false);
    player.Frames();
    // Switching the parent off is enough to bring an avatar back under the pool by the next frame.
    EXPECT_TRUE(second->GetObject().IsInside(pool.GetObject()));
    pool.ClearAll();
    EXPECT_FALSE(second->GetObject().ActiveSelf());
}

}  // namespace
}  // namespace gravelark
