// Plays the sprites of a folder, ten a second, on the image of its own object.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/image.h"

namespace gravelark {

class MAnim : public Component {
public:
    // The name of a folder below "sprites/". Setting the current one again does nothing.
    const std::string& SpritesSequence() const { return m_currentAnim; }
    void SetSpritesSequence(std::string_view folder);

    // Below 0 for ever, else that many more passes; after the last it keeps its last frame or shows nothing.
    void SetLoop(int loop, bool bPauseAtEnd);
    void SetLocalSpeed(float speed) { m_localSpeed = speed; }
    bool IsAnimOver() const { return m_bIsAnimOver; }

    Sprite GetCurrentSprite() { return GetImage().GetSprite(); }
    void SetSprite(const Sprite& sprite);

private:
    void Update() override;
    void StepFrame();
    Image& GetImage();

    std::vector<Sprite> m_spritesSequence;
    std::string m_currentAnim;
    int m_loop = -1;
    bool m_bPauseAtEnd = false;
    bool m_bIsAnimOver = false;
    float m_localSpeed = 1;
    Handle<Image> m_image;
    std::size_t m_curFrame = 0;
    float m_curTime = 0;
};

}  // namespace gravelark
