// The screen templates of the older menu.
#pragma once

namespace gravelark {

// Registers each as "prefabs/<its class>", for `UIHelper::New`.
void RegisterClassicTemplates();

}  // namespace gravelark
