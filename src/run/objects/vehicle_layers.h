// A vehicle is drawn by two skeletons that always play the same animation: one behind its riders and one in
// front of them.
#pragma once

#include <string_view>

#include "run/world/base_object.h"

namespace gravelark {

// The names of a vehicle's animations, before the number of its look.
namespace vehicle_anims {
inline constexpr std::string_view kIdle = "Idle_Car";
inline constexpr std::string_view kMove = "Move_Car";
inline constexpr std::string_view kFlip = "Latxe_Car";
inline constexpr std::string_view kSweep = "Latxe_Tornado_Car_";
inline constexpr std::string_view kBurn = "Latxe_Giantz_Car";
inline constexpr std::string_view kCut = "Latxe_Ninja_";
inline constexpr std::string_view kFreeze = "Latxe_Ghost_";
}  // namespace vehicle_anims

class VehicleLayers {
public:
    static constexpr std::string_view kTopName = "carTop";
    static constexpr std::string_view kUnderName = "carUnder";

    VehicleLayers() = default;
    // Finds the layers among the children of `avatar`. Without both, nothing here does anything.
    explicit VehicleLayers(GameObject& avatar);

    // From the start, and from the setup pose.
    void Play(std::string_view animName, bool loop, BaseObject::AnimCallback onComplete) const;
    bool IsPlaying(std::string_view animName) const;

    // Sleeping layers are hidden and stand still.
    bool IsAsleep() const;
    void SetAwake(bool awake) const;

private:
    Handle<SkeletonAnimation> m_carTop;
    Handle<SkeletonAnimation> m_carUnder;
};

}  // namespace gravelark
