/*
 * Keeps the playing state of one figure: a track with its running time, the moment held from the
 * animation before, a skin, and its own copy of the skin's slots. In the skeletons phase the clock
 * calls `Advance` on enabled components, which only moves the time and may run the callback. No
 * bones are posed here: `CurrentPose` packs the state into a request for whoever builds the mesh.
 * The track and the slots handed out by `FindSlot` point into the rig data, so `SetRig` resets
 * everything that depends on it.
 */
#include "platform/skeleton/skeleton_animation.h"

#include <utility>

#include "platform/scene/game_object.h"
#include "platform/scene/log.h"
#include "platform/scene/time.h"
#include "platform/skeleton/skeleton_data.h"

namespace gravelark {

void SkeletonSlot::SetColor(const Color& color) {
    if (m_pose) m_pose->color = color;
}

const RigAttachment* SkeletonSlot::Attachment() const {
    if (!m_slot) return nullptr;
    // The pose stores just a picture index, so the attachment is looked up from it. If two
    // attachments of the slot share a picture, the first is returned.
    const auto found = std::ranges::find(m_slot->attachments, m_pose->picture, &RigAttachment::picture);
    return found == m_slot->attachments.end() ? nullptr : &*found;
}

const RigAttachment* SkeletonSlot::FindAttachment(std::string_view name) const {
    const int index = m_slot ? IndexOfName(m_slot->attachments, name) : kNoIndex;
    return index == kNoIndex ? nullptr : &m_slot->attachments[index];
}

void SkeletonSlot::SetAttachment(const RigAttachment* attachment) {
    if (m_pose) m_pose->picture = attachment ? attachment->picture : kNoIndex;
}

// Advances the enabled skeletons, in the order in which they were enabled.
class SkeletonAnimation::Clock : public System {
public:
    void Add(SkeletonAnimation& skeleton) {
        // The flag keeps a skeleton from being listed twice, and so advanced twice in a frame,
        // when it is disabled and enabled again before the next sweep. It then also keeps its
        // place in the order.
        if (!std::exchange(skeleton.m_onClock, true)) m_skeletons.emplace_back(skeleton);
    }

    void OnPhase(FramePhase phase) override {
        if (phase != FramePhase::Skeletons) return;
        // Drops destroyed and disabled skeletons. The flag is cleared together with the entry, or
        // the next `OnEnable` would not list the skeleton again.
        std::erase_if(m_skeletons, [](SkeletonAnimation* skeleton) {
            if (skeleton) skeleton->m_onClock = skeleton->IsActiveAndEnabled();
            return !skeleton || !skeleton->m_onClock;
        });
        const float delta = Time::Delta(), unscaledDelta = Time::UnscaledDelta();
        // A callback may enable further skeletons; they begin with the next frame.
        for (std::size_t i = 0, count = m_skeletons.size(); i < count; ++i) {
            // Read by index and tested again, because a callback earlier in this loop can grow the
            // vector or disable or destroy a skeleton that is still to come.
            SkeletonAnimation* skeleton = m_skeletons[i];
            if (!skeleton || !skeleton->IsActiveAndEnabled() || !skeleton->m_automaticUpdates) continue;
            skeleton->Advance(skeleton->m_unscaledTime ? unscaledDelta : delta);
        }
    }

private:
    std::vector<Handle<SkeletonAnimation>> m_skeletons;
};

SkeletonAnimation::SkeletonAnimation(std::string_view rigPath, std::string_view skin) {
    // The rig comes first: `SetSkin` searches the loaded data, and `SetRig` goes back to skin 0.
    SetRig(rigPath);
    if (!skin.empty()) SetSkin(skin);
}

void SkeletonAnimation::OnEnable() {
    EngineLocal<Clock>().Add(*this);
}

void SkeletonAnimation::SetRig(std::string_view rigPath) {
    // Must run while the old data is still held, since the track points at an animation inside it.
    // The moment it saves belongs to the old rig and is discarded by `SetToSetupPose` below, which
    // also needs the new data and skin 0 in place.
    ClearTracks();
    m_data = rigPath.empty() ? nullptr : SkeletonData::Load(rigPath);
    m_skin = 0;
    // The job holds the old rig's data; the next `CapturePose` makes one for the new rig.
    m_job.reset();
    SetToSetupPose();
}

const Rig* SkeletonAnimation::GetRig() const {
    return m_data ? &m_data->rig : nullptr;
}

std::string_view SkeletonAnimation::RigPath() const {
    return m_data ? m_data->path : std::string_view();
}

void SkeletonAnimation::SetSkin(std::string_view name) {
    if (!m_data) return;
    const int skin = IndexOfName(m_data->rig.skins, name);
    if (skin == kNoIndex) return Log::Warning("{} has no skin '{}'", RigPath(), name);
    WearSkin(skin);
}

std::string_view SkeletonAnimation::Skin() const {
    return m_data ? m_data->rig.skins[m_skin].name : std::string_view();
}

// What the code has changed in a slot, such as a hat put on, outlasts the change of skin.
void SkeletonAnimation::WearSkin(int skin) {
    if (skin == m_skin) return;
    const std::vector<SlotPose>& before = m_data->rig.skins[m_skin].slots;
    const std::vector<SlotPose>& after = m_data->rig.skins[skin].slots;
    for (std::size_t i = 0; i < m_slots.size(); ++i) {
        // A slot that still matches the old skin follows the new one. If the old skin has picture
        // 4 and the new one 7, a slot at 4 turns to 7, while one that code set to 9 stays at 9.
        // Picture and colour are judged separately, so a tinted slot still changes its picture.
        if (m_slots[i].picture == before[i].picture) m_slots[i].picture = after[i].picture;
        if (m_slots[i].color == before[i].color) m_slots[i].color = after[i].color;
    }
    m_skin = skin;
}

float SkeletonAnimation::Duration(std::string_view name) const {
    const int index = m_data ? IndexOfName(m_data->rig.animations, name) : kNoIndex;
    return index == kNoIndex ? 0 : m_data->rig.animations[index].duration;
}

bool SkeletonAnimation::SetAnimation(std::string_view name, bool loop, Callback onComplete) {
    if (!m_data) return false;
    const int index = IndexOfName(m_data->rig.animations, name);
    // Tested before anything is cleared, so an unknown name leaves the current animation and its
    // callback running.
    if (index == kNoIndex) {
        Log::Warning("{} has no animation '{}'", RigPath(), name);
        return false;
    }
    // Saves the outgoing pose in `m_held` for the fade, so it has to come before the track is
    // overwritten.
    ClearTracks();
    m_track = {&m_data->rig.animations[index], loop};
    if (m_track.animation->skin != kNoIndex) WearSkin(m_track.animation->skin);
    m_onComplete = std::move(onComplete);
    if (m_onComplete) m_callbackLifetime = Lifetime(GetObject());
    return true;
}

std::string_view SkeletonAnimation::AnimationName() const {
    return m_track.animation ? m_track.animation->name : std::string_view();
}

bool SkeletonAnimation::IsComplete() const {
    return m_track.animation && m_track.time >= m_track.animation->duration;
}

bool SkeletonAnimation::IsRunning(std::string_view text) const {
    // The time of a loop is not wrapped, so a loop is complete, and no longer running by this
    // test, once its first pass is over.
    return m_track.animation && !IsComplete() && AnimationName().find(text) != std::string_view::npos;
}

void SkeletonAnimation::ClearTracks() {
    // An animation that was never shown leaves no pose of its own.
    if (m_track.time > 0) m_held = CurrentMoment();
    // Reset after the moment is taken, as `CurrentMoment` reads the track. A second call finds the
    // time at 0 and leaves the held pose alone.
    m_track = {};
    m_onComplete = nullptr;
}

void SkeletonAnimation::SetToSetupPose() {
    m_held = {};
    if (!m_data) return m_slots.clear();
    // A copy, because the rig data is shared and slot changes must stay with this figure.
    m_slots = m_data->rig.skins[m_skin].slots;
}

SkeletonSlot SkeletonAnimation::FindSlot(std::string_view name) {
    const int index = m_data ? IndexOfName(m_data->rig.slots, name) : kNoIndex;
    // The rig's slots and `m_slots` run in parallel, so one index serves both.
    return index == kNoIndex ? SkeletonSlot() : SkeletonSlot(m_data->rig.slots[index], m_slots[index]);
}

const RigAttachment* SkeletonAnimation::GetAttachment(std::string_view slot, std::string_view attachment) {
    return FindSlot(slot).FindAttachment(attachment);
}

void SkeletonAnimation::SetAttachment(std::string_view slot, std::string_view attachment) {
    if (!m_data) return;
    SkeletonSlot found = FindSlot(slot);
    const RigAttachment* shown = found.FindAttachment(attachment);
    // An empty name may find nothing, which clears the slot; any other name that finds nothing is
    // logged and changes nothing.
    if (!found || (!shown && !attachment.empty())) {
        return Log::Warning("{} has no attachment '{}' in a slot '{}'", RigPath(), attachment, slot);
    }
    found.SetAttachment(shown);
}

void SkeletonAnimation::Advance(float seconds) {
    if (!m_track.animation) return;
    const float duration = m_track.animation->duration;
    const float before = m_track.time;
    m_track.time += seconds;
    if (!m_onComplete || m_track.time < duration) return;
    // A loop calls back when the step crosses the end of a pass. With a duration of 2, going from
    // 3.5 to 4.5 moves from pass 1 to pass 2 and calls; 4.5 to 5 stays in pass 2. A step across
    // several ends calls once.
    if (m_track.loop && std::floor(before / duration) == std::floor(m_track.time / duration)) return;

    // The callback may replace itself, so it is not called in place.
    const Callback onComplete = m_track.loop ? m_onComplete : std::exchange(m_onComplete, nullptr);
    // Kept last, since the callback may destroy this component and no member may be touched
    // afterwards.
    if (m_callbackLifetime.Alive()) onComplete();
}

RigMoment SkeletonAnimation::CurrentMoment() const {
    const RigAnimation* animation = m_track.animation;
    if (!animation) return m_held;
    // Progress stops at 1, which holds a finished animation on its last pose.
    if (!m_track.loop) return {animation->clip, std::min(m_track.time / animation->duration, 1.f)};
    const float passes = (m_track.time + m_timeOffset) / animation->duration;
    // The fraction of the current pass: time 5 with offset 0.5 and duration 2 gives 2.75 passes,
    // so 0.75. Taking the floor keeps it from going below 0 for a negative offset too.
    return {animation->clip, passes - std::floor(passes)};
}

PoseRequest SkeletonAnimation::CurrentPose() const {
    const float mix = m_data->rig.mixSeconds;
    // The fade value falls from 1 to 0 over the mix time: at 0.05 of 0.2 seconds it is 0.75. A mix
    // of 0 never fades, so the division is not reached. Callers check `m_data` first.
    const bool fading = m_track.animation && m_held.clip != kNoIndex && m_track.time < mix;
    return {m_skin, CurrentMoment(), m_held, fading ? 1 - m_track.time / mix : 0, m_slots};
}

}  // namespace gravelark
