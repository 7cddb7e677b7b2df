// Draws pictures without a display, for tests and screenshots.
#pragma once

#include <string>

#include "platform/render/presenter.h"

namespace gravelark {

class Offscreen {
public:
    // Throws std::runtime_error when the machine cannot draw at all.
    explicit Offscreen(Vector2 size);

    Vector2 Size() const { return m_presenter.ScreenSize(); }
    int ResidentPages() const { return m_presenter.ResidentPages(); }
    Bitmap Draw(const DrawList& list, const Color& background);

private:
    SdlVideo m_video{SdlVideo::Use::Offscreen};
    SdlPointer<SDL_Window> m_window;
    Presenter m_presenter;
};

bool SavePng(const Bitmap& bitmap, const std::string& file);

}  // namespace gravelark
