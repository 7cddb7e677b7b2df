/*
 * Keeps a running average of the unscaled frame time and draws it each time the GUI is drawn, as
 * red text sized to the screen.
 */
#include "foundation/effects/fps_display.h"

#include <fmt/core.h>

#include "platform/render/gui.h"
#include "platform/scene/camera.h"
#include "platform/scene/time.h"

namespace gravelark {
namespace {

constexpr float kFrameTimeSmoothing = 0.1f;
constexpr int kLinePercentOfScreen = 2;

}  // namespace

void FPSDisplay::Update() {
    // Moves a tenth of the way towards the newest frame: from 0.020, a frame of 0.030 gives 0.021.
    m_deltaTime += (Time::UnscaledDelta() - m_deltaTime) * kFrameTimeSmoothing;
}

void FPSDisplay::OnGUI() {
    // Integer division drops the fraction, so 1080 gives 21.
    const int wholePixels = Screen::Height() * kLinePercentOfScreen / 100;
    const auto height = static_cast<float>(wholePixels);
    const float rate = m_deltaTime > 0 ? 1 / m_deltaTime : 0;
    const std::string text = fmt::format("{:.1f} ms ({:.0f} fps)", m_deltaTime * 1000, rate);
    Gui::Label({{0, Screen::Size().y - height}, {Screen::Size().x, height}}, text,
               {.size = height, .vertical = VerticalAlign::Top}, {1, 0, 0, 1});
    if (fpsText) fpsText->SetText(text);
}

}  // namespace gravelark
