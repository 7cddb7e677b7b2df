/*
 * Renders a draw list through a `Presenter` on a window of its own and reads the result from the
 * back buffer, without showing it.
 */
#include "platform/render/offscreen.h"

#include <SDL_image.h>

#include <stdexcept>

namespace gravelark {

Offscreen::Offscreen(Vector2 size)
    : m_window(SDL_CreateWindow("", 0, 0, static_cast<int>(size.x), static_cast<int>(size.y), 0)),
      m_presenter(m_window.get()) {
    // Without a window the presenter has no renderer, so this check covers both.
    if (!m_presenter.Ready()) throw std::runtime_error(std::string("Cannot draw: ") + SDL_GetError());
}

Bitmap Offscreen::Draw(const DrawList& list, const Color& background) {
    m_presenter.Draw(list, background);
    return m_presenter.ReadBack();
}

bool SavePng(const Bitmap& bitmap, const std::string& file) {
    const auto surface = SurfaceOver(bitmap);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace gravelark
