// How the things that the horde meets are put together: their colliders, figures and labels.
#pragma once

namespace gravelark {

class GameObject;
class UFOObject;

// Registers pedestrians, vehicles, moving cars, bombs, pickups and coins under "preloads/", and the bubbles
// that coins show.
void RegisterObjectTemplates();

// The saucer, switched off. `parent` is the holder of the world's objects.
UFOObject& BuildUfo(GameObject& parent);

}  // namespace gravelark
