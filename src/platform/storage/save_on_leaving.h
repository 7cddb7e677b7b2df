// The last chance to save: when the application pauses or quits, after every component has had its hook.
#pragma once

#include <functional>

namespace gravelark {

// Runs `save` each time for the rest of the launch, and then waits until all is on disk.
void SaveOnLeaving(std::function<void()> save);

}  // namespace gravelark
