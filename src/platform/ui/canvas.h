// A root canvas fills the window. Its scaler decides how many canvas pixels that is, and the camera how large
// one of them is in the world.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

class CanvasScaler : public Component {
public:
    enum class Mode {
        MatchWidth,   // exactly as wide as the reference
        Expand,       // at least as large as the reference in both directions
        ExpandTurned  // the same, with the reference turned to lie the way the screen does
    };

    explicit CanvasScaler(Vector2 reference, Mode mode = Mode::Expand)
        : m_reference(reference), m_mode(mode) {}

    // The canvas takes its new size at once.
    void SetReferenceResolution(Vector2 reference);

    Vector2 CanvasSize(Vector2 screenSize) const;

private:
    Vector2 m_reference;
    Mode m_mode;
};

// Without a scaler on the same object, a canvas pixel is a screen pixel. The canvas stays where the camera
// rests, so moving the camera shakes it.
class Canvas : public Component {
public:
    // Makes an object with a canvas and its scaler, already fitted to the window, under a scene's root or
    // none.
    static GameObject& Create(GameObject* scene, std::string_view name, Vector2 reference,
                              CanvasScaler::Mode mode, int sortingOrder = 0);

    // World units for each canvas pixel.
    float Scale() const;

    // Follows the window and the camera. It runs by itself before input is read, after the updates and before
    // drawing.
    void Fit();

protected:
    void Awake() override;
};

// A square screen counts as landscape.
bool IsPortrait(Vector2 screenSize);

}  // namespace gravelark
