// Two ways of shaking the camera, to be compared on the test bench. Both swing it around the world's origin,
// and put it back afterwards.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/math.h"

namespace gravelark {

class CameraShake : public Component {
public:
    float duration = 0.5f;
    float magnitude = 0.1f;  // world units
    // Set it to have the shake played.
    bool test = false;

protected:
    // The shakes share the camera's resting place: the first to hold the camera takes it, and the last to let
    // go puts the camera back there. So shakes that overlap, or restart, end with the camera where it was.
    void HoldCamera();
    void ReleaseCamera();
    // `swing` is from 0 to 1 each way. It is damped from the share `fadeFrom` of the duration on.
    void MoveCamera(Vector2 swing, float progress, float fadeFrom) const;

    void OnDisable() override;

private:
    bool m_holding = false;
};

// Sways smoothly. `test` plays it once.
class PerlinShake : public CameraShake {
public:
    float speed = 1;

    void PlayShake();

private:
    void Update() override;
    Routine Shake();
};

// Jumps to a new place every frame, and starts again and again while `test` is set.
class RandomShake : public CameraShake {
public:
    void PlayShake();
    // Ends the shake.
    void Reset();

private:
    void Awake() override;
    void Update() override;
    Routine Shake();

    Vector2 beginCamPos{};
    bool hasReset = false;
};

}  // namespace gravelark
