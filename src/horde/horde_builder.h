// Puts the horde and its forms into a scene.
#pragma once

namespace gravelark {

class GameObject;

// Registers every form's units under "preloads/", and the shuriken.
void RegisterHordeTemplates();

// Adds the controller of each form, on an object of the name by which the run finds it.
void BuildHordeControllers(GameObject& parent);

}  // namespace gravelark
