/*
 * Checks that a pool copies a sample child, hands the copies out and takes them back for reuse.
 */
#include "foundation/simple_object_pool.h"

#include <gtest/gtest.h>

#include "platform/scene/engine.h"

namespace gravelark {
namespace {

class PoolMarker : public Component {};

TEST(SimpleObjectPool, CopiesASampleAndReusesTheCopyWhereItIs) {
    Engine engine;
    GameObject& home = GameObject::Create("home");
    GameObject& elsewhere = GameObject::Create("elsewhere");
    auto& pool = GameObject::Create("pool").AddComponent<SimpleObjectPool>();
    GameObject& sample = pool.GetObject().AddChild(
        "PoolMarker", [](GameObject& object) { object.AddComponent<PoolMarker>(); });
    pool.SerDefaultHolder(&home);
    engine.RunFrame(0);
    EXPECT_FALSE(sample.ActiveSelf());

    auto* first = pool.New<PoolMarker>();
    // A parent given to New takes the place of the default holder.
    EXPECT_EQ(pool.New<PoolMarker>(&elsewhere)->GetObject().Parent(), &elsewhere);
    EXPECT_EQ(pool.New<PoolMarker>("unknown", nullptr), nullptr);
    EXPECT_EQ(pool.CountActivated(), 2);

    pool.ClearAll();
    // ClearAll has freed both copies. The first is reused under the parent it already had, so the
    // one asked for here has no effect.
    EXPECT_EQ(pool.New<PoolMarker>(&elsewhere), first);
    EXPECT_EQ(first->GetObject().Parent(), &home);
    EXPECT_EQ(pool.CountActivated(), 1);
}

}  // namespace
}  // namespace gravelark
