#include "horde/forms/dragon_look.h"

#include <numbers>

#include "horde/horde_unit.h"
#include "platform/scene/time.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {
namespace {

constexpr int kSlotsPerRib = 10;
constexpr float kMiddleHeight = 36;
constexpr float kTaperPerSlot = 0.003f;
// The ripple: pixels, radians a second, radians a slot, and the slots over which it builds up.
constexpr float kRippleHeight = 17;
constexpr float kRippleSpeed = 8;
constexpr float kRipplePhase = 0.065f;
constexpr float kStiffNeck = 30;
constexpr float kDepthPerSlot = 0.01f;
// Segments that fill in between the ribbed ones must not cover their ribs.
constexpr float kPlainDepth = 1;
constexpr float kBackDepth = 2;

}  // namespace

DragonLook::DragonLook(SkeletonAnimation& figure, SkeletonAnimation& back) : m_figure(figure), m_back(back) {
    back.SetAnimation("Move", true);
}

void DragonLook::Show(int slotsBehindHead, const DragonLook* ahead, bool last) {
    const float along = static_cast<float>(slotsBehindHead);
    const bool ribbed = slotsBehindHead % kSlotsPerRib == 0;
    m_figure->SetSkin(!ahead ? "head" : ribbed ? "ribbed" : "plain");
    m_back->SetSkin(last ? "last" : ribbed ? "finned" : "plain");

    const float ripple = static_cast<float>(std::sin(Time::Now() * kRippleSpeed - along * kRipplePhase));
    const Vector2 middle{0, kMiddleHeight + kRippleHeight * std::min(along / kStiffNeck, 1.f) * (1 + ripple)};
    m_middle = GetTransform().AnchoredPosition() + middle;
    // Each segment points at the one ahead, and turns about its middle.
    const Vector2 forward = ahead ? ahead->m_middle - m_middle : Vector2{};
    const float angle = forward.x > 1 ? std::atan2(forward.y, forward.x) : 0;
    const float scale = 1 - along * kTaperPerSlot;
    const Vector2 foot = middle + Vector2{std::sin(angle), -std::cos(angle)} * (kMiddleHeight * scale);

    const auto place = [&](SkeletonAnimation& layer, float depth) {
        layer.GetTransform()
            .SetAnchoredPosition(foot)
            .SetLocalRotation(angle * 180 / std::numbers::pi_v<float>)
            .SetLocalScale(scale)
            .SetDepth(depth + along * kDepthPerSlot)
            .SetSortingOrder(HordeUnit::kSortingOrder);
    };
    place(*m_figure, ribbed ? 0 : kPlainDepth);
    place(*m_back, kBackDepth);
}

}  // namespace gravelark
