// The view "IGM", from which a paused run is resumed or left.
#pragma once

namespace gravelark {

class GameObject;

void BuildPauseView(GameObject& canvas);

}  // namespace gravelark
