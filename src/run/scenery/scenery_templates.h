// How the road, the tunnel and the themes are put together.
#pragma once

namespace gravelark {

class GameObject;
struct RunScene;

// Registers the ground pieces, the hole and the tunnel marker under "preloads/", and the themes under
// "Theme/".
void RegisterSceneryTemplates();

// The scenery that belongs to the scene: the themes' parent, the pit, the first ground, the tunnel and the
// birds. `scene` has its objects' holder already.
void BuildScenery(GameObject& canvas, RunScene& scene);

}  // namespace gravelark
