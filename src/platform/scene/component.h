// The base of everything that is attached to a scene object, with the hooks that the engine calls.
#pragma once

#include <string>

#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace gravelark {

class Collider;
class GameObject;
class Transform;
struct Collision;

// What a component means to the walk that collects the things to draw.
enum class DrawRole { None, Drawable, Group, Mask };

class Component : public Object {
public:
    // Not to be called in a constructor: the component is attached after it.
    GameObject& GetObject() const { return *m_object; }
    Transform& GetTransform() const;

    // A disabled component gets no Start and no per-frame hook; its routines go on.
    bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return m_live; }

    // The routine ends when this object is deactivated or destroyed; on an inactive one it never starts.
    RoutineId StartRoutine(Routine routine);
    void StopRoutine(RoutineId id);
    void StopAllRoutines();

    // Once, when the object is first active and its builder has returned. In a tree that becomes active,
    // every Awake runs (parents first) before the first OnEnable.
    virtual void Awake() {}
    virtual void OnEnable() {}
    // Once, at the start of the first frame in which the component is enabled.
    virtual void Start() {}
    virtual void OnDisable() {}
    // Only for a component that has had its Awake.
    virtual void OnDestroy() {}

    // For enabled components. FramePhase::Leaving follows them.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Delivered by the physics world after its step.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}

    // Spares the drawing walk a dynamic cast for each component in each frame.
    virtual DrawRole GetDrawRole() const { return DrawRole::None; }

private:
    friend class GameObject;
    friend class World;

    enum Hook : std::uint8_t { kStart, kFixedUpdate, kUpdate, kLateUpdate, kGui, kHookCount };

    // The per-frame hooks. The base versions take the component off their list, so that a hook which is
    // not overridden costs nothing; they are private so that no override calls them.
    virtual void FixedUpdate() { Drop(kFixedUpdate); }
    virtual void Update() { Drop(kUpdate); }
    virtual void LateUpdate() { Drop(kLateUpdate); }
    // For immediate-mode debug text; runs just before drawing.
    virtual void OnGUI() { Drop(kGui); }

    void Drop(Hook hook) { m_wantedHooks &= ~(1 << hook); }
    bool Wants(Hook hook) const { return m_wantedHooks & (1 << hook); }
    void WakeUp();
    void FollowActiveState();

    GameObject* m_object = nullptr;
    std::uint8_t m_wantedHooks = (1 << kHookCount) - 1;
    std::uint8_t m_listedHooks = 0;
    bool m_enabled = true;
    bool m_awake = false;
    bool m_live = false;
};

}  // namespace gravelark
