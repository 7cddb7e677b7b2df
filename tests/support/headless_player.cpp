/*
 * Runs a whole program headless, frame by frame, on fake devices and a temporary save folder. The
 * host with its fakes lives as long as the player, while Quit and Relaunch drop and rebuild the
 * engine, like closing and reopening the app. Input calls post an event and then run frames, so
 * the game can take in one event before the next is posted.
 */
#include "support/headless_player.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>

#include "platform/render/frame_renderer.h"
#include "platform/render/offscreen.h"
#include "platform/scene/camera.h"
#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/storage/save_folder.h"

namespace gravelark {
namespace {

constexpr int kSettlingFrames = 3;
constexpr double kSecondsPerDay = 24 * 60 * 60;

struct ProblemLog : LogSink {
    std::vector<std::string> lines;

    void Write(LogLevel level, std::string_view line) override {
        if (level != LogLevel::Info) lines.emplace_back(line);
    }
};

std::string MakeTemporaryFolder() {
    std::string path = std::filesystem::temp_directory_path() / "gravelark-player-XXXXXX";
    // mkdtemp writes the real name over the X's in place.
    if (!mkdtemp(path.data())) throw std::runtime_error("Cannot make " + path);
    return path;
}

int FramesIn(float seconds) {
    return static_cast<int>(std::lround(seconds / HeadlessPlayer::kFrame));
}

}  // namespace

HeadlessPlayer::HeadlessPlayer(Program program, PlayerOptions options)
    : m_program(std::move(program)), m_options(std::move(options)), m_savePath(MakeTemporaryFolder()) {
    // Made once, so a relaunch does not seed it again. What is provided here must come before
    // Relaunch, which copies the host.
    m_host.Provide<RandomSource>(std::make_shared<SeededRandomSource>(m_options.seed));
    AddFake<LogSink, ProblemLog>();
    AddFake<AudioOutput, FakeAudioOutput>();
    AddFake<WallClock, FakeWallClock>();
    AddFake<Device, FakeDevice>();
    AddFake<HttpClient, FakeHttpClient>();
    Relaunch();
}

HeadlessPlayer::~HeadlessPlayer() {
    // The engine has to go before its folder, or it could still write there. The error code keeps
    // remove_all from throwing in a destructor.
    Quit();
    std::error_code ignored;
    std::filesystem::remove_all(m_savePath, ignored);
}

void HeadlessPlayer::Frames(int count, float secondsEach) {
    for (int frame = 0; frame < count; ++frame) {
        // The clock also runs while the game is paused or closed, as it would for a real player;
        // m_secondsPlayed does not.
        Clock().Advance(secondsEach);
        if (!m_engine || m_engine->Paused()) continue;
        m_engine->RunFrame(secondsEach);
        m_secondsPlayed += secondsEach;
    }
}

void HeadlessPlayer::Seconds(float seconds) {
    Frames(FramesIn(seconds));
}

bool HeadlessPlayer::Until(const std::function<bool()>& condition, float timeout) {
    // Tests the condition before the first frame and again after the last, so a timeout of 0 still
    // gives one test.
    for (int left = FramesIn(timeout); !condition(); --left) {
        if (left <= 0) return false;
        Frames();
    }
    return true;
}

void HeadlessPlayer::AdvanceDays(double days) {
    Clock().Advance(days * kSecondsPerDay);
}

void HeadlessPlayer::Pause() {
    m_engine->SetPaused(true);
}

void HeadlessPlayer::Resume() {
    m_engine->SetPaused(false);
}

bool HeadlessPlayer::QuitRequested() const {
    return m_engine->QuitRequested();
}

void HeadlessPlayer::Quit() {
    m_offscreen.reset();
    m_engine.reset();
}

void HeadlessPlayer::Relaunch() {
    Quit();
    // A copy, since the engine takes it over and m_host is needed for the next launch. The
    // options' own `provide` comes last, and so finds everything else in place.
    Host host = m_host;
    host.Provide<SaveFolder>(std::make_shared<SaveFolder>(m_savePath));
    if (m_options.provide) m_options.provide(host);
    m_engine = std::make_unique<Engine>(std::move(host), m_program);
    Screen::SetSize(static_cast<int>(m_options.screen.x), static_cast<int>(m_options.screen.y));
}

void HeadlessPlayer::Resize(Vector2 screen) {
    // Kept, so that a relaunch has the same size.
    m_options.screen = screen;
    Screen::SetSize(static_cast<int>(screen.x), static_cast<int>(screen.y));
    Frames(kSettlingFrames);
}

void HeadlessPlayer::Turn() {
    Resize({Screen::Size().y, Screen::Size().x});
}

void HeadlessPlayer::Press(Vector2 point, int finger) {
    Input::PostTouch({finger, TouchPhase::Began, point});
    Frames();
}

void HeadlessPlayer::MoveTo(Vector2 point, int finger) {
    Input::PostTouch({finger, TouchPhase::Moved, point});
    Frames();
}

void HeadlessPlayer::Release(int finger) {
    const auto touch = std::ranges::find(Input::Touches(), finger, &Touch::fingerId);
    // A finger lifts where it last was. With no such touch there is only the frame.
    if (touch != Input::Touches().end()) Input::PostTouch({finger, TouchPhase::Ended, touch->position});
    Frames();
}

void HeadlessPlayer::TapAt(Vector2 point) {
    HoldAt(point, 0);
}

void HeadlessPlayer::HoldAt(Vector2 point, float seconds) {
    Press(point);
    Seconds(seconds);
    Release();
}

void HeadlessPlayer::Drag(Vector2 from, Vector2 to, float seconds) {
    Press(from);
    // At least one move, so that a drag of 0 seconds still reaches `to`: the last move has step /
    // steps = 1.
    const int steps = std::max(FramesIn(seconds), 1);
    for (int step = 1; step <= steps; ++step) MoveTo(Lerp(from, to, static_cast<float>(step) / steps));
    Release();
}

void HeadlessPlayer::Wheel(Vector2 point, Vector2 notches) {
    Input::PostWheel({point, notches});
    Frames();
}

void HeadlessPlayer::PressKey(Key key, float seconds) {
    Input::PostKey(key, true);
    Frames(std::max(FramesIn(seconds), 1));
    Input::PostKey(key, false);
    Frames();
}

void HeadlessPlayer::Type(std::string text) {
    Input::PostText(std::move(text));
    Frames();
}

Bitmap HeadlessPlayer::Picture() {
    if (m_offscreen && m_offscreen->Size() != Screen::Size()) m_offscreen.reset();
    if (!m_offscreen) m_offscreen = std::make_unique<Offscreen>(Screen::Size());
    return m_offscreen->Draw(FrameRenderer::Get().Build(), Camera::Main().Background());
}

Color HeadlessPlayer::PixelAt(Vector2 point) {
    const Bitmap picture = Picture();
    // Points count up from the bottom and rows down from the top: with a height of 600, y = 0 is
    // row 599.
    const int row = picture.height - 1 - static_cast<int>(point.y);
    const Color32 pixel = picture.texels.at(row * picture.width + static_cast<int>(point.x));
    return {pixel.r / 255.f, pixel.g / 255.f, pixel.b / 255.f};
}

void HeadlessPlayer::Shoot(const std::string& name) {
    EXPECT_TRUE(SavePng(Picture(), name + ".png")) << "Cannot write " << name << ".png";
}

std::vector<std::string>& HeadlessPlayer::Problems() {
    return m_host.Find<ProblemLog>()->lines;
}

}  // namespace gravelark

#ifdef __SANITIZE_ADDRESS__
// Keeps the display driver loaded. Once it is gone, all that its globals held is reported as a leak.
extern "C" int dlclose(void*) noexcept {
    // Zero means success, so the caller goes on as if the library were closed.
    return 0;
}
#endif
