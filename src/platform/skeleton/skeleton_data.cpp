/*
 * Turns a rig path into a parsed rig, its sprites and one rectangle for culling or layout, shared
 * by all who load the same path. `Load` looks in a map kept for the engine and calls
 * `ReadSkeletonData` on a miss. That parses the rig, then loads the sprites, then measures the
 * poses, in this order because each step uses the one before. A `RigError` on the way is logged
 * and becomes a null result.
 */
#include "platform/skeleton/skeleton_data.h"

#include <map>

#include "platform/render/atlas.h"
#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/skeleton/rig_parser.h"
#include "platform/skeleton/rig_pose.h"

namespace gravelark {
namespace {

// The transparent comparison lets `Load` search by `string_view` without building a string.
struct LoadedRigs {
    std::map<std::string, std::shared_ptr<const SkeletonData>, std::less<>> byPath;
};

// Only the first skin is taken through the animations. The margin covers the other skins, the moments
// between the samples, and attachments that the code puts on.
Rect MeasureAllPoses(const SkeletonData& data) {
    constexpr int kSamples = 8;
    RigPoser poser;
    Rect bounds;
    const auto include = [&](const PoseRequest& request) {
        for (const PosedSprite& posed : poser.Pose(data.rig, request)) {
            bounds = Union(bounds, posed.placement.Bounds(data.sprites[posed.sprite].Bounds()));
        }
    };
    for (int skin = 0; skin < std::ssize(data.rig.skins); ++skin) include({.skin = skin});
    // Half the longer side of the setup poses, fixed before the clips widen the bounds. Setup
    // poses of 100 by 200 give a margin of 100; if the clips then reach 120 by 220, the result is
    // 320 by 420.
    const Vector2 margin(std::max(bounds.size.x, bounds.size.y) / 2);
    for (int clip = 0; clip < std::ssize(data.rig.clips); ++clip) {
        // Both ends count, so each clip is posed at nine moments: 0, 0.125 and so on up to 1.
        for (int sample = 0; sample <= kSamples; ++sample)
            include({.moment = {clip, float(sample) / kSamples}});
    }
    return {bounds.min - margin, bounds.size + margin * 2.f};
}

std::shared_ptr<const SkeletonData> ReadSkeletonData(const std::string& path) {
    const RigSources baked{
        .read = [](const std::string& file) { return Resources::Current().LoadText(file); },
        .hasSprite = [](const std::string& name) { return bool(LoadSprite(name)); },
        .spritesIn = [](const std::string& folder) { return Atlas::Baked().NamesIn(folder); }};
    try {
        SkeletonData data{path, ParseRig(path, baked)};
        // Keeps the rig's order, because a posed sprite is an index into this list.
        for (const std::string& name : data.rig.sprites) data.sprites.push_back(LoadSprite(name));
        data.bounds = MeasureAllPoses(data);
        return std::make_shared<const SkeletonData>(std::move(data));
    } catch (const RigError& error) {
        Log::Error("{}", error.what());
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const SkeletonData> SkeletonData::Load(std::string_view path) {
    auto& loaded = EngineLocal<LoadedRigs>().byPath;
    auto found = loaded.find(path);
    // A null result is stored as well, so a rig that failed is not read again.
    if (found == loaded.end()) found = loaded.emplace(path, ReadSkeletonData(std::string(path))).first;
    return found->second;
}

}  // namespace gravelark
