// Shows a rig and plays its animations, one at a time, in the world or on an interface canvas.
// Time passes while the component is enabled; a disabled one stands still but is still drawn. The rig
// is posed only when it is on screen. A name that the rig lacks is logged, and the call does nothing.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/render/draw_list.h"
#include "platform/render/drawable.h"
#include "platform/scene/lifetime.h"
#include "platform/skeleton/rig_pose.h"

namespace gravelark {

struct SkeletonData;

// A place on a bone that shows one attachment. Its colour and attachment hold until the next
// `SetToSetupPose`, except while an animation keys them.
class SkeletonSlot {
public:
    SkeletonSlot() = default;
    SkeletonSlot(const RigSlot& slot, SlotPose& pose) : m_slot(&slot), m_pose(&pose) {}

    // Without a slot, the setters do nothing and there are no attachments.
    explicit operator bool() const { return m_slot != nullptr; }

    Color GetColor() const { return m_pose ? m_pose->color : Color{}; }
    void SetColor(const Color& color);
    float Alpha() const { return GetColor().a; }
    void SetAlpha(float alpha) { SetColor(GetColor().WithAlpha(alpha)); }

    // What the slot shows, and what it could show under that name; null for none.
    const RigAttachment* Attachment() const;
    const RigAttachment* FindAttachment(std::string_view name) const;
    void SetAttachment(const RigAttachment* attachment);

private:
    const RigSlot* m_slot = nullptr;
    SlotPose* m_pose = nullptr;
};

class SkeletonAnimation : public Drawable {
public:
    using Callback = std::function<void()>;

    // `rigPath` is a resource path such as "rigs/zombie"; without a name, the first skin is worn.
    explicit SkeletonAnimation(std::string_view rigPath = {}, std::string_view skin = {});

    void SetRig(std::string_view rigPath);
    // Null when there is none.
    const Rig* GetRig() const;
    std::string_view RigPath() const;

    // Playing a numbered animation ("Move_3") also puts on its skin.
    void SetSkin(std::string_view name);
    std::string_view Skin() const;

    // 0 for an animation that the rig lacks.
    float Duration(std::string_view name) const;

    // Starts the animation afresh in place of the current one, whose callback is dropped. `onComplete`
    // runs at the end (of each pass, for a loop), unless the object was deactivated meanwhile. It may
    // play something else, or deactivate or destroy the object. False if there is no such animation.
    bool SetAnimation(std::string_view name, bool loop, Callback onComplete = {});

    // Empty when nothing is playing. A finished animation stays current, on its last pose.
    std::string_view AnimationName() const;
    // The current animation has reached its end at least once.
    bool IsComplete() const;
    // The current animation's name contains `text`, and it is not complete.
    bool IsRunning(std::string_view text) const;
    // Seconds since the current animation began.
    float TrackTime() const { return m_track.time; }

    // Ends the current animation without its callback. The figure keeps its pose.
    void ClearTracks();
    // Undoes all changes to slots, and lets go of a pose that `ClearTracks` left.
    void SetToSetupPose();

    // Valid until the rig is replaced or the component destroyed. A miss is not logged.
    SkeletonSlot FindSlot(std::string_view name);
    const RigAttachment* GetAttachment(std::string_view slot, std::string_view attachment);
    // An empty `attachment` shows nothing.
    void SetAttachment(std::string_view slot, std::string_view attachment);

    // Loops are shown this many seconds ahead, so that a crowd does not move in step.
    void SetTimeOffset(float seconds) { m_timeOffset = seconds; }
    // For figures on a view that is shown while the game's time stands still.
    void SetUnscaledTime(bool unscaled) { m_unscaledTime = unscaled; }

    // For whoever drives the skeleton by hand: turn the automatic updates off and call `Advance`.
    void SetAutomaticUpdates(bool automatic) { m_automaticUpdates = automatic; }
    void Advance(float seconds);

    // The mesh is usually built while drawing. These build it ahead, in three steps: `CapturePose`
    // copies what is needed on the main thread; `CalcMeshThreaded`, on any thread, poses that copy into
    // a spare buffer; `ApplyMesh`, on the main thread again, makes that buffer the one that is drawn.
    // Without a rig there is no job.
    class MeshJob;
    std::shared_ptr<MeshJob> CapturePose();
    static void CalcMeshThreaded(MeshJob& job);
    void ApplyMesh();
    // While set, the applied mesh is drawn in place of a fresh one.
    bool isUsingThread = false;

    Rect LocalBounds() const override;
    void Draw(DrawList& list) override;
    bool DrawnWhileDisabled() const override { return true; }
    void OnEnable() override;

private:
    class Clock;

    struct Track {
        const RigAnimation* animation = nullptr;
        bool loop = false;
        float time = 0;
    };

    RigMoment CurrentMoment() const;
    PoseRequest CurrentPose() const;
    void WearSkin(int skin);

    std::shared_ptr<const SkeletonData> m_data;
    int m_skin = 0;
    std::vector<SlotPose> m_slots;
    Track m_track;
    Callback m_onComplete;
    Lifetime m_callbackLifetime;
    RigMoment m_held;  // the pose that the last animation left
    float m_timeOffset = 0;
    bool m_unscaledTime = false;
    bool m_automaticUpdates = true;
    bool m_onClock = false;
    std::shared_ptr<MeshJob> m_job;
};

}  // namespace gravelark
