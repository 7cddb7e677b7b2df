/*
 * Steps through a list of sprites by elapsed time. SetSpritesSequence loads the list and shows its
 * first sprite; Update then turns saved-up time into calls of StepFrame, which counts the passes
 * and hands the frame to SetSprite.
 */
#include "foundation/effects/m_anim.h"

#include "foundation/sprite_resource_manager.h"
#include "platform/scene/game_object.h"
#include "platform/scene/time.h"

namespace gravelark {
namespace {

constexpr float kSecondsPerSprite = 0.1f;

}  // namespace

void MAnim::SetSpritesSequence(std::string_view folder) {
    if (folder == m_currentAnim) return;
    m_currentAnim = folder;
    m_spritesSequence = SpriteResourceManager::GetSprites(folder);
    // m_loop is not reset: once it has reached 0, a new sequence stands on its first sprite until
    // SetLoop is called.
    m_curFrame = 0;
    m_localSpeed = 1;
    m_bIsAnimOver = false;
    SetSprite(m_spritesSequence.empty() ? Sprite{} : m_spritesSequence.front());
}

void MAnim::SetLoop(int loop, bool bPauseAtEnd) {
    m_loop = loop;
    m_bPauseAtEnd = bPauseAtEnd;
}

void MAnim::SetSprite(const Sprite& sprite) {
    Image& image = GetImage();
    // Only going from no sprite to one resets the colour, so a tint outlasts a change of frame.
    if (!sprite) {
        image.SetColor({0, 0, 0, 0});
    } else if (!image.GetSprite()) {
        image.SetColor({});
    }
    image.SetSprite(sprite);
    if (sprite) image.SetNativeSize();
}

void MAnim::Update() {
    if (m_spritesSequence.empty() || m_loop == 0) return;
    // The remainder is kept: 0.25 seconds step two frames and leave 0.05.
    for (; m_curTime >= kSecondsPerSprite && m_loop != 0; m_curTime -= kSecondsPerSprite) StepFrame();
    m_curTime += Time::Delta() * m_localSpeed;
}

void MAnim::StepFrame() {
    if (++m_curFrame >= m_spritesSequence.size()) {
        // A negative count is never lowered, so it never reaches the 0 that ends the animation.
        if (m_loop > 0) --m_loop;
        m_bIsAnimOver = m_loop == 0;
        m_curFrame = m_bIsAnimOver ? m_spritesSequence.size() - 1 : 0;
    }
    SetSprite(m_loop == 0 && !m_bPauseAtEnd ? Sprite{} : m_spritesSequence[m_curFrame]);
}

Image& MAnim::GetImage() {
    if (!m_image) m_image = GetObject().GetComponent<Image>();
    return *m_image;
}

}  // namespace gravelark
