/*
 * Swings the main camera for a limited time, either along smooth noise or by independent random
 * values, with a swing that fades toward the end. Both shakes run as routines that hold the camera
 * first and release it last. The holds are counted across all shakes, so the first records the
 * rest place and the last one puts it back.
 */
#include "run/debug/camera_shakes.h"

#include <utility>

#include "foundation/noise.h"
#include "platform/scene/camera.h"
#include "platform/scene/random.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace gravelark {
namespace {

constexpr float kNoiseStartRange = 1000;
constexpr float kPerlinFadeFrom = 0.5f;
constexpr float kRandomFadeFrom = 0.75f;

// Shared by the shakes. Each of its own would let the second of two that overlap take the place where the
// first had swung the camera for its rest.
struct CameraRest {
    Vector2 place;
    int holders = 0;
};

}  // namespace

void CameraShake::HoldCamera() {
    // A replay stops the old routine before it releases, so the hold is still in place; counting
    // it again would keep the camera from ever returning.
    if (std::exchange(m_holding, true)) return;
    CameraRest& rest = EngineLocal<CameraRest>();
    if (rest.holders++ == 0) rest.place = Camera::Main().Position();
}

void CameraShake::ReleaseCamera() {
    if (!std::exchange(m_holding, false)) return;
    CameraRest& rest = EngineLocal<CameraRest>();
    if (--rest.holders == 0) Camera::Main().SetPosition(rest.place);
}

void CameraShake::MoveCamera(Vector2 swing, float progress, float fadeFrom) const {
    // With a fadeFrom of 0.5 the swing is full up to half time, half as strong at progress 0.75,
    // and gone at 1 or beyond.
    const float damping = 1 - std::clamp((progress - fadeFrom) / (1 - fadeFrom), 0.f, 1.f);
    Camera::Main().SetPosition((2.f * swing - 1.f) * magnitude * damping);
}

// The camera outlives the scene.
void CameraShake::OnDisable() {
    StopAllRoutines();
    // The stopped routine no longer reaches its own release.
    ReleaseCamera();
}

void PerlinShake::Update() {
    if (std::exchange(test, false)) PlayShake();
}

void PerlinShake::PlayShake() {
    StopAllRoutines();
    StartRoutine(Shake());
}

Routine PerlinShake::Shake() {
    using Util::Noise::GetNoise;
    HoldCamera();
    const float start = Random::Range(-kNoiseStartRange, kNoiseStartRange);
    // A duration of 0 skips the loop, and with it the division by duration.
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::Delta();
        const float progress = elapsed / duration;
        // The stretch of noise covered is the same for any duration, so a shorter shake swings
        // faster.
        const float along = start + progress * speed;
        MoveCamera({GetNoise(along, 0, 0), GetNoise(0, along, 0)}, progress, kPerlinFadeFrom);
        co_await NextFrame();
    }
    ReleaseCamera();
}

void RandomShake::Awake() {
    beginCamPos = GetTransform().Position();
}

void RandomShake::Update() {
    if (test) PlayShake();
}

void RandomShake::PlayShake() {
    StopAllRoutines();
    hasReset = false;
    StartRoutine(Shake());
}

void RandomShake::Reset() {
    Camera::Main().SetPosition(beginCamPos);
    // The routine sees this when it next resumes, leaves its loop and releases the camera.
    hasReset = true;
}

Routine RandomShake::Shake() {
    HoldCamera();
    for (float elapsed = 0; elapsed < duration && !hasReset;) {
        elapsed += Time::Delta();
        MoveCamera({Random::Value(), Random::Value()}, elapsed / duration, kRandomFadeFrom);
        co_await NextFrame();
    }
    ReleaseCamera();
}

}  // namespace gravelark
