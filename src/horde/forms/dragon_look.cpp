#include "horde/forms/dragon_look.h"

#include "horde/horde_unit.h"
#include "platform/scene/time.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {
namespace {

constexpr int kSlotsPerFin = 10;
constexpr float kTaperPerSlot = 0.002f;
// The ripple: pixels, radians a second, radians a slot, and the slots over which it builds up.
constexpr float kRippleHeight = 13;
constexpr float kRippleSpeed = 8;
constexpr float kRipplePhase = 0.085f;
constexpr float kStiffNeck = 30;
constexpr float kDepthPerSlot = 0.01f;
constexpr float kBackDepth = 2;

}  // namespace

DragonLook::DragonLook(SkeletonAnimation& figure, SkeletonAnimation& back) : m_figure(figure), m_back(back) {
    back.SetAnimation("Move", true);
}

void DragonLook::Show(int slotsBehindHead, bool last) {
    const float along = static_cast<float>(slotsBehindHead);
    m_figure->SetSkin(slotsBehindHead == 0 ? "head" : "body");
    m_back->SetSkin(last ? "last" : slotsBehindHead % kSlotsPerFin == 0 ? "finned" : "plain");

    const float ripple = static_cast<float>(std::sin(Time::Now() * kRippleSpeed - along * kRipplePhase));
    const float lift = kRippleHeight * std::min(along / kStiffNeck, 1.f) * (1 + ripple);
    const auto place = [&](SkeletonAnimation& layer, float depth) {
        layer.GetTransform()
            .SetAnchoredPosition({0, lift})
            .SetLocalScale(1 - along * kTaperPerSlot)
            .SetDepth(depth + along * kDepthPerSlot)
            .SetSortingOrder(HordeUnit::kSortingOrder);
    };
    place(*m_figure, 0);
    place(*m_back, kBackDepth);
}

}  // namespace gravelark
