// The one value that owns a launch of the game, and the frame that it runs.
#pragma once

#include <cassert>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace gravelark {

class Resources;

// A small number for each type, to keep one value per type in a vector.
std::size_t NextTypeIndex();
template <class T>
std::size_t TypeIndex() {
    static const std::size_t index = NextTypeIndex();
    return index;
}

// The outside world: one implementation for each interface, real or fake. Copies share them.
class Host {
public:
    // Name the interface: host.Provide<WallClock>(fake).
    template <class T>
    void Provide(std::type_identity_t<std::shared_ptr<T>> implementation) {
        if (TypeIndex<T>() >= m_provided.size()) m_provided.resize(TypeIndex<T>() + 1);
        m_provided[TypeIndex<T>()] = std::move(implementation);
    }
    template <class T>
    T* Find() const {
        return TypeIndex<T>() < m_provided.size() ? static_cast<T*>(m_provided[TypeIndex<T>()].get())
                                                  : nullptr;
    }

private:
    std::vector<std::shared_ptr<void>> m_provided;
};

// What makes one program differ from another.
struct Program {
    std::string title;
    std::function<void(Resources&)> registerContent;
    std::string firstScene;  // loaded by the first frame; may be empty
};

// A frame: Input, (Start, FixedUpdate and Update hooks), Routines, Tweens, Skeletons, (LateUpdate hooks),
// Layout, (OnGUI hooks), Draw, EndOfFrame, (destruction). Leaving is no part of a frame: it follows the
// components' hooks when the application pauses or quits.
enum class FramePhase { Input, Routines, Tweens, Skeletons, Layout, Draw, EndOfFrame, Leaving };

// An engine-local value that derives from this hears every phase, from its first use on.
class System {
public:
    virtual ~System() = default;
    virtual void OnPhase(FramePhase phase) = 0;
};

// At most one exists at a time. Destroying it quits: the quit hooks run and every object is destroyed.
class Engine {
public:
    explicit Engine(Host host = {}, const Program& program = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current() {
        assert(s_current && "no engine is running");
        return *s_current;
    }

    // `seconds` is the real time since the last frame.
    void RunFrame(float seconds);
    bool Paused() const { return m_paused; }
    void SetPaused(bool paused);
    // Asks whoever runs the frames to stop after this one.
    void RequestQuit() { m_quitRequested = true; }
    bool QuitRequested() const { return m_quitRequested; }

    Host& GetHost() { return m_host; }

    template <class T>
    T& Local() {
        if (T* existing = m_locals.Find<T>()) return *existing;
        const auto created = std::make_shared<T>();
        m_locals.Provide<T>(std::shared_ptr<T>(std::shared_ptr<void>(), created.get()));
        m_owned.push_back({created, [](Host& locals) { locals.Provide<T>(nullptr); }});
        if constexpr (std::is_base_of_v<System, T>) m_systems.push_back(created.get());
        return *created;
    }

private:
    struct Owned {
        std::shared_ptr<void> value;
        void (*forget)(Host& locals);
    };

    void RunPhase(FramePhase phase);

    static inline Engine* s_current = nullptr;
    Host m_host;
    Host m_locals;               // borrowed from m_owned
    std::vector<Owned> m_owned;  // in order of creation
    std::vector<System*> m_systems;
    bool m_paused = false;
    bool m_quitRequested = false;
};

// The running engine's one T, made on first use and destroyed after the scene objects, newest first. This
// is where anything goes that would otherwise be a static variable.
template <class T>
T& EngineLocal() {
    return Engine::Current().Local<T>();
}

// The host's implementation of the interface T, or null.
template <class T>
T* FindOutside() {
    return Engine::Current().GetHost().Find<T>();
}

template <class T>
T& Outside() {
    T* implementation = FindOutside<T>();
    assert(implementation && "the host does not provide this interface");
    return *implementation;
}

}  // namespace gravelark
