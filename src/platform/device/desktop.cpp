/*
 * Opens a window and drives the engine from a single loop. RunOnDesktop checks the assets, starts
 * SDL's video, and makes the window and its presenter before anything is shown; a failure on the
 * way ends in a message and exit code 1. Shell then repeats one cycle until the engine wants to
 * quit: wait, handle the queued events, run a frame and present it. While paused, it waits for
 * events instead of frames, and redraws when the window is exposed.
 */
#include "platform/device/desktop.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/core.h>

#include <chrono>
#include <thread>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/device/frame_pacer.h"
#include "platform/device/window_input.h"
#include "platform/render/atlas.h"
#include "platform/render/font.h"
#include "platform/render/frame_renderer.h"
#include "platform/render/presenter.h"
#include "platform/scene/camera.h"
#include "platform/scene/resources.h"
#include "platform/scene/time.h"

namespace gravelark {
namespace {

constexpr Vector2 kLandscapeSize{1280, 720};
constexpr float kLargestShareOfDisplay = 0.9f;
constexpr int kSmallestSide = 240;
constexpr int kPausedWakeMilliseconds = 100;  // a signal does not end SDL's wait by itself

// A steady clock, so that setting the system's time cannot stretch or shrink a frame.
double Now() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

int Fail(std::string_view reason) {
    fmt::print(stderr, "gravelark: {}\n", reason);
    return 1;
}

// Left to itself, SDL falls back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
void AskForARealDisplay() {
#ifdef __linux__
    // SDL tries the names in order: under Wayland, X11 comes first and native Wayland is the
    // fallback.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11");
#endif
}

void SetIcon(SDL_Window* window) {
    // A missing or unreadable icon is no reason to stop; the window then keeps the default one.
    const SdlPointer<SDL_Surface> icon(IMG_Load((Resources::BakedFolder() + "icon.png").c_str()));
    if (icon) SDL_SetWindowIcon(window, icon.get());
}

// Left to itself, the C library serves ever larger blocks from a heap that it does not give back, and every
// page that was ever read would stay resident.
void ReturnLargeBlocksWhenFreed() {
#ifdef __GLIBC__
    // 2 MiB. Blocks from this size up get a mapping of their own, which goes back to the system
    // when freed. Setting the thresholds also stops glibc from raising them by itself.
    constexpr int kLargeBytes = 2 << 20;
    mallopt(M_MMAP_THRESHOLD, kLargeBytes);
    mallopt(M_TRIM_THRESHOLD, 2 * kLargeBytes);
#endif
}

SdlPointer<SDL_Window> OpenWindow(const std::string& title) {
    // Stays empty when SDL cannot tell the usable area, and FirstWindowSize then takes the full
    // preferred size.
    std::optional<glm::ivec2> room;
    if (SDL_Rect display; SDL_GetDisplayUsableBounds(0, &display) == 0)
        room = glm::ivec2(display.w, display.h);
    const glm::ivec2 size = FirstWindowSize(room);
    // Hidden at first, since SDL may make the window anew for its renderer.
    return SdlPointer<SDL_Window>(
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                         SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

class Shell {
public:
    Shell(SDL_Window* window, Presenter& presenter, const Program& program)
        : m_window(window), m_presenter(presenter), m_engine(MakeDesktopHost(), program) {
        FrameRenderer::Get().SetDrawsEveryFrame(true);
    }

    void Run() {
        while (!m_engine.QuitRequested()) {
            if (m_engine.Paused()) {
                // The null event leaves whatever arrived in the queue for HandleEvents. The
                // timeout lets the loop look at QuitRequested again even when nothing arrives.
                SDL_WaitEventTimeout(nullptr, kPausedWakeMilliseconds);
            } else {
                // When the frame is already due the span is zero or negative, and the sleep
                // returns at once.
                std::this_thread::sleep_for(std::chrono::duration<double>(m_pacer.NextFrameDue() - Now()));
            }
            // Read before the events, which may end the pause. A pass that began paused runs no
            // frame and restarts the pacer, so the time spent paused does not reach RunFrame as
            // one huge step.
            const bool wasPaused = m_engine.Paused();
            HandleEvents();
            if (wasPaused) {
                m_pacer.Restart(Now());
            } else if (!m_engine.Paused() && !m_engine.QuitRequested()) {
                m_pacer.SetRate(Time::TargetFrameRate());
                m_engine.RunFrame(static_cast<float>(m_pacer.StartFrame(Now())));
                Present();
            }
        }
    }

private:
    void HandleEvents() {
        // Events are pumped once, before the sizes are read; SDL_PeepEvents then takes them from
        // the queue without pumping again. The screen's size and the window's can differ on a
        // high-density display, and mouse positions are in the window's units.
        SDL_PumpEvents();
        const glm::ivec2 screen = m_presenter.ScreenSize();
        Screen::SetSize(screen.x, screen.y);
        glm::ivec2 window{};
        SDL_GetWindowSize(m_window, &window.x, &window.y);

        for (SDL_Event event; SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;) {
            switch (event.type) {
                case SDL_QUIT: m_engine.RequestQuit(); break;
                case SDL_WINDOWEVENT: HandleWindowEvent(event.window); break;
                // After a device reset, SDL requires textures to be created again.
                case SDL_RENDER_DEVICE_RESET: m_presenter.ReleaseAll(); break;
                default:
                    if (!m_engine.Paused()) m_input.Handle(event, window);
            }
        }
    }

    void HandleWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_LOST:
            // Fingers are cancelled before the pause, because their release may go to another
            // window, and input that arrives during the pause is dropped.
            case SDL_WINDOWEVENT_MINIMIZED: m_input.CancelTouches(); return m_engine.SetPaused(true);
            case SDL_WINDOWEVENT_FOCUS_GAINED:
            case SDL_WINDOWEVENT_RESTORED: return m_engine.SetPaused(false);
            case SDL_WINDOWEVENT_EXPOSED:
                // No frame runs during a pause, so the renderer's present list is drawn again to
                // fill the uncovered window.
                if (m_engine.Paused()) Present();
                return;
            default: return;
        }
    }

    void Present() {
        m_presenter.Draw(FrameRenderer::Get().List(), Camera::Main().Background());
        m_presenter.Show();
    }

    // Borrowed, like the presenter: both must outlive the shell.
    SDL_Window* m_window;
    Presenter& m_presenter;
    Engine m_engine;
    WindowInput m_input;
    FramePacer m_pacer{Now()};
};

}  // namespace

// One factor for both sides keeps the shape, and the 1 in the minimum prevents enlarging. A room
// of 1366 by 768 gives shares of about 0.9605 and 0.96; the smaller makes 1228.8 by 691.2, cut to
// 1228 by 691.
glm::ivec2 FirstWindowSize(std::optional<glm::ivec2> room) {
    if (!room) return kLandscapeSize;
    const bool portrait = room->y > room->x;
    const Vector2 preferred = portrait ? Vector2{kLandscapeSize.y, kLandscapeSize.x} : kLandscapeSize;
    const Vector2 share = Vector2(*room) * kLargestShareOfDisplay / preferred;
    return preferred * std::min({1.f, share.x, share.y});
}

int RunOnDesktop(const Program& program) {
    if (Atlas::Baked().Pages().empty() || !Font().Loaded()) {
        return Fail(fmt::format("the baked assets are missing from {}", Resources::BakedFolder()));
    }
    ReturnLargeBlocksWhenFreed();
    AskForARealDisplay();
    // Declared before the window and the presenter, so it is destroyed after them: both need SDL's
    // video to be running.
    const SdlVideo video(SdlVideo::Use::Display);
    if (!video.Running()) return Fail(fmt::format("cannot open a display: {}", SDL_GetError()));
    const auto window = OpenWindow(program.title);
    Presenter presenter(window.get());
    if (!presenter.Ready()) return Fail(fmt::format("cannot open a window: {}", SDL_GetError()));

    SDL_SetWindowMinimumSize(window.get(), kSmallestSide, kSmallestSide);
    SetIcon(window.get());
    SDL_ShowWindow(window.get());
    Shell(window.get(), presenter, program).Run();
    return 0;
}

}  // namespace gravelark
