// A baked sound, known by its name. The output loads it when it is first played.
#pragma once

#include <string>
#include <string_view>

namespace gravelark {

class AudioClip {
public:
    // No clip: playing it does nothing.
    AudioClip() = default;

    // A sound from assets/sounds/. It is held in memory and may overlap itself and others.
    static AudioClip Effect(std::string_view name) { return {name, false}; }
    // A tune from assets/music/. It is streamed, and only one is heard at a time.
    static AudioClip Music(std::string_view name) { return {name, true}; }

    explicit operator bool() const { return !m_name.empty(); }
    const std::string& Name() const { return m_name; }
    bool IsStreamed() const { return m_streamed; }
    // Where the clip lies below the folder of baked assets.
    std::string Path() const { return (m_streamed ? "music/" : "sounds/") + m_name + ".ogg"; }

private:
    AudioClip(std::string_view name, bool streamed) : m_name(name), m_streamed(streamed) {}

    std::string m_name;
    bool m_streamed = false;
};

}  // namespace gravelark
