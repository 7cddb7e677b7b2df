// A running zombie to try things on, and what a skeleton would draw.
#pragma once

#include "platform/scene/game_object.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {

inline SkeletonAnimation& AddZombie() {
    auto& zombie = GameObject::Create("zombie").AddComponent<SkeletonAnimation>("rigs/zombie");
    zombie.SetAnimation("Move_1", true);
    return zombie;
}

inline std::vector<Vector2> MeshOf(SkeletonAnimation& skeleton) {
    DrawList list;
    list.Begin({1, 1});
    skeleton.Draw(list);
    std::vector<Vector2> corners;
    for (const Vertex& vertex : list.Vertices()) corners.push_back(vertex.position);
    return corners;
}

}  // namespace gravelark
