// Plays a program as a person would, without a window: on a virtual clock, with a seed, fake outside services
// and a save folder of its own. Its engine is the running one, so a test can also reach into the scene.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/engine.h"
#include "platform/scene/input.h"
#include "support/fake_audio.h"
#include "support/fake_outside.h"

namespace gravelark {

class GameObject;
class Offscreen;
struct Bitmap;

inline constexpr Vector2 kLandscapeScreen{960, 540};
inline constexpr Vector2 kPortraitScreen{540, 960};

struct PlayerOptions {
    std::uint64_t seed = 1;
    Vector2 screen = kLandscapeScreen;
    // Adds or replaces outside services, before each launch.
    std::function<void(Host&)> provide;
};

class HeadlessPlayer {
public:
    static constexpr float kFrame = 1 / 60.f;

    // Launches, but runs no frame: the first scene has not been built yet, so fakes and saves can be
    // prepared.
    explicit HeadlessPlayer(Program program = {}, PlayerOptions options = {});
    ~HeadlessPlayer();

    // --- Time. The wall clock moves along with the frames; while paused, only it does.

    void Frames(int count = 1, float secondsEach = kFrame);
    void Seconds(float seconds);
    // Runs frames until the condition holds. False when it did not within the time.
    [[nodiscard]] bool Until(const std::function<bool()>& condition, float timeout = 30);
    void AdvanceDays(double days);
    // The length of all the frames that have run, in every launch.
    double SecondsPlayed() const { return m_secondsPlayed; }

    // --- The application.

    void Pause();
    void Resume();
    bool QuitRequested() const;
    void Quit();
    // Quits if need be and launches anew, with the same save folder and fakes.
    void Relaunch();
    const std::string& SavePath() const { return m_savePath; }

    // --- The screen. A change is followed by the few frames that layouts need.

    void Resize(Vector2 screen);
    void Turn();

    // --- Widgets. A name may be narrowed by those of ancestors, not necessarily parents: "Shop/Close". Of
    // several objects with a name, such as a screen's two orientations, the one that can be seen counts.

    // Null unless the object, or something below it, is on screen.
    GameObject* FindVisible(std::string_view name) const;
    bool IsVisible(std::string_view name) const { return FindVisible(name) != nullptr; }
    // Whether a touch in its middle would reach it.
    bool CanTap(std::string_view name) const;
    // Touches its middle. Fails the test if it is absent, covered, off screen or takes no input.
    void Tap(std::string_view name);
    // The same, after waiting for it to come within reach.
    void WaitAndTap(std::string_view name, float timeout = 10);
    void Tap(const GameObject& object);
    // In screen pixels. Fails the test if it cannot be seen.
    Vector2 CenterOf(std::string_view name) const;

    // The texts on screen from back to front, without their tags.
    std::vector<std::string> Texts() const;
    bool SeesText(std::string_view part) const;
    // The first visible text on or below the widget; empty if there is none.
    std::string TextOf(std::string_view name) const;
    // Those that are too large for their rectangle.
    std::vector<std::string> OverflowingTexts() const;

    // --- Fingers and keys. Points are screen pixels from the bottom left. Each step runs one frame.

    void Press(Vector2 point, int finger = 0);
    void MoveTo(Vector2 point, int finger = 0);
    void Release(int finger = 0);
    void TapAt(Vector2 point);
    void HoldAt(Vector2 point, float seconds);
    void Drag(Vector2 from, Vector2 to, float seconds = 0.3f);
    // Turns the mouse wheel with the pointer at the point: x to the right, y away from the user.
    void Wheel(Vector2 point, Vector2 notches);
    void PressKey(Key key, float seconds = 0);
    void Back() { PressKey(Key::Back); }
    void Type(std::string text);

    // --- Pictures. Files go to the working folder, which under scripts/shots is build/shots.

    Bitmap Picture();
    Color PixelAt(Vector2 point);
    // Writes "<name>.png".
    void Shoot(const std::string& name);

    // --- The outside world.

    FakeAudioOutput& Audio() { return *m_host.Find<FakeAudioOutput>(); }
    FakeWallClock& Clock() { return *m_host.Find<FakeWallClock>(); }
    FakeDevice& GetDevice() { return *m_host.Find<FakeDevice>(); }
    FakeHttpClient& Http() { return *m_host.Find<FakeHttpClient>(); }
    // The warnings and errors logged so far.
    std::vector<std::string>& Problems();

private:
    // Provides the fake under both its interface and its own type.
    template <class Interface, class Fake>
    void AddFake() {
        const auto fake = std::make_shared<Fake>();
        m_host.Provide<Interface>(fake);
        m_host.Provide<Fake>(fake);
    }

    Program m_program;
    PlayerOptions m_options;
    std::string m_savePath;
    Host m_host;
    std::unique_ptr<Engine> m_engine;
    std::unique_ptr<Offscreen> m_offscreen;
    double m_secondsPlayed = 0;
};

}  // namespace gravelark
