// The window and the one camera that looks through it. Screen points are pixels from the bottom left.
#pragma once

#include "platform/scene/engine.h"
#include "platform/scene/math.h"

namespace gravelark {

class Screen {
public:
    static Vector2 Size() { return EngineLocal<Screen>().m_size; }
    static int Width() { return static_cast<int>(Size().x); }
    static int Height() { return static_cast<int>(Size().y); }
    // For the host, when the window changes.
    static void SetSize(int width, int height) {
        EngineLocal<Screen>().m_size = Vector2(std::max(width, 1), std::max(height, 1));
    }

private:
    Vector2 m_size{960, 540};
};

class Camera {
public:
    static Camera& Main() { return EngineLocal<Camera>(); }

    // Half the width of the world that the window shows; the height follows from the window's shape.
    float OrthographicSize() const { return m_size; }
    void SetOrthographicSize(float size) { m_size = size; }
    // Fixes the width over the height of what is shown, which is then stretched to the window.
    void SetAspect(float aspect) { m_aspect = aspect; }
    void ResetAspect() { m_aspect = 0; }
    Vector2 Position() const { return m_position; }
    void SetPosition(Vector2 position) { m_position = position; }
    Color Background() const { return m_background; }
    void SetBackground(Color color) { m_background = color; }

    Rect VisibleWorld() const {
        const Vector2 shape = m_aspect > 0 ? Vector2{m_aspect, 1} : Screen::Size();
        const Vector2 size = shape * (2 * m_size / shape.x);
        return {m_position - size * 0.5f, size};
    }
    // The viewport runs from (0, 0) at the bottom left to (1, 1).
    Vector2 ViewportToWorld(Vector2 point) const { return VisibleWorld().min + point * VisibleWorld().size; }
    Vector2 WorldToViewport(Vector2 point) const {
        return (point - VisibleWorld().min) / VisibleWorld().size;
    }
    Vector2 ScreenToWorld(Vector2 point) const { return ViewportToWorld(point / Screen::Size()); }
    Vector2 WorldToScreen(Vector2 point) const { return WorldToViewport(point) * Screen::Size(); }

private:
    float m_size = 480;
    float m_aspect = 0;  // 0 follows the window
    Vector2 m_position{0, 0};
    Color m_background = Color::Hex(0x261a38);
};

}  // namespace gravelark
