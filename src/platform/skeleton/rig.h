// A figure as its .rig file describes it (see docs/assets.md), turned to y up and counter-clockwise.
// It never changes once read, and is shared by everything that shows it. Nothing here needs the
// engine, so the baker checks and previews rigs with the same code that the game runs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/math.h"
#include "platform/skeleton/rig_curve.h"

namespace gravelark {

// Stands for "none" wherever a rig refers to one of its pieces by index.
inline constexpr int kNoIndex = -1;

struct BonePose {
    Vector2 position{0, 0};
    float rotation = 0;
    Vector2 scale{1, 1};
    Color color;
};

struct SlotPose {
    int picture = kNoIndex;
    Color color;
};

struct RigBone {
    std::string name;
    int parent = kNoIndex;
};

// Something that a slot can show. Each skin has its own sprite for a picture.
struct RigAttachment {
    std::string name;
    int picture = kNoIndex;
};

struct RigSlot {
    std::string name;
    int bone = 0;
    std::vector<RigAttachment> attachments;
};

struct RigSkin {
    std::string name;
    std::vector<BonePose> bones;  // the setup pose
    std::vector<SlotPose> slots;
    std::vector<int> drawnSlots;   // back to front, without those that belong to other skins
    std::vector<int> coverOfSlot;  // the slot that hides it by showing something
    std::vector<int> spriteOfPicture;
};

enum class RigChannel : std::uint8_t {
    X,
    Y,
    Rotation,
    Scale,
    ScaleX,
    ScaleY,
    Squash,
    Red,
    Green,
    Blue,
    Alpha,
    Picture
};

struct RigTimeline {
    RigChannel channel;
    bool onSlot;
    int target;  // a slot or a bone
    RigCurve curve;
};

using RigClip = std::vector<RigTimeline>;

struct RigAnimation {
    std::string name;
    float duration = 0;
    int clip = 0;
    int skin = kNoIndex;  // the skin that playing it puts on
};

struct Rig {
    std::vector<RigBone> bones;
    std::vector<int> boneOrder;  // parents before their children
    std::vector<RigSlot> slots;
    std::vector<RigSkin> skins;  // at least one
    std::vector<RigAnimation> animations;
    std::vector<RigClip> clips;
    std::vector<std::string> sprites;
    float mixSeconds = 0;
};

// The index of the bone, slot, skin, attachment or animation of that name, or kNoIndex.
template <class Named>
int IndexOfName(const std::vector<Named>& items, std::string_view name) {
    const auto found = std::ranges::find_if(items, [&](const Named& item) { return item.name == name; });
    return found == items.end() ? kNoIndex : static_cast<int>(found - items.begin());
}

}  // namespace gravelark
