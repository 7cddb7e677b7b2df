/*
 * Shows a zombie wearing the hat chosen in the shop. The state is a skin number and a hat id: the
 * number picks the walk "Move_n" and the slot "Hat_n", and the id picks the attachment in that
 * slot. Changing either one ends in ShowHat, which brings the slots into line with both.
 */
#include "frontend/shop/ui_zombie_hat_avatar.h"

#include "data/game_enums.h"
#include "foundation/kit/kit.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/skeleton/skeleton_animation.h"

namespace gravelark {
namespace {

constexpr int kPreviewSkins = ToInt(ZombieType::COUNT);
// No unit of the horde ever wears this skin; one of the first four stands in for it.
constexpr int kUnusedSkin = 6;
constexpr int kStandInSkins = 4;
constexpr float kPreviewScale = 1.45f;

}  // namespace

UIZombieHatAvatar& UIZombieHatAvatar::Build(kit::Parent stage) {
    using namespace kit;
    Sunburst(stage, "Light", Sized(210, 210), kLilac);
    Image& shadow = Icon(stage, "Shadow", At(0, -88, 120, 24), "sprites/ui/decor/circle");
    shadow.SetMode(Image::Mode::Simple);
    shadow.SetColor(kInk.WithAlpha(0.4f));

    GameObject& figure = Group(stage, "ZombieGraphic", At(0, -88, 0, 0));
    figure.GetTransform().SetLocalScale(kPreviewScale);
    UIZombieHatAvatar& self = figure.AddComponent<UIZombieHatAvatar>();
    self.zombieGraphic = figure.AddComponent<SkeletonAnimation>("rigs/zombie_large");
    // Keeps the figure walking even when game time is slowed or stopped.
    self.zombieGraphic->SetUnscaledTime(true);
    TouchArea(stage, "btn_preview").OnClick([&self] { self.ChangeAnimation(); });
    return self;
}

void UIZombieHatAvatar::ChangeAnimation() {
    m_zoombieID = Random::Range(0, kPreviewSkins) + 1;
    // The second draw gives 1 to 4 and so cannot land on 6 again. The same zombie may come up
    // twice running.
    if (m_zoombieID == kUnusedSkin) m_zoombieID = Random::Range(0, kStandInSkins) + 1;
    Log::Info("Zombie ID: {}", m_zoombieID);
    Log::Info("Hat ID: Hat_{}", m_zoombieID);
    Pose();
}

void UIZombieHatAvatar::SetWearingHatId(std::string hatId) {
    m_wearingHatId = std::move(hatId);
    ShowHat();
}

void UIZombieHatAvatar::Pose() {
    zombieGraphic->SetAnimation(fmt::format("Move_{}", m_zoombieID), true);
    ShowHat();
}

// Goes through the slots of all skins, not just the current one, because the previous zombie's
// slot may still hold the hat. With an empty id each slot is cleared.
void UIZombieHatAvatar::ShowHat() {
    for (int skin = 1; skin <= kPreviewSkins; ++skin) {
        SkeletonSlot slot = zombieGraphic->FindSlot(fmt::format("Hat_{}", skin));
        const bool worn = skin == m_zoombieID && !m_wearingHatId.empty();
        slot.SetAlpha(worn ? 1 : 0);
        slot.SetAttachment(worn ? slot.FindAttachment(m_wearingHatId) : nullptr);
    }
}

}  // namespace gravelark
