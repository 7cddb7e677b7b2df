/*
 * Runs a launch of the game from start to shutdown on values made one per type. A frame sets up
 * time, scenes and input, then alternates the world's hooks with phases sent to the registered
 * systems, and ends with destruction. The engine becomes current before content is registered and
 * stays so until its last value is gone, because engine-local lookups need a current engine.
 */
#include "platform/scene/engine.h"

#include <atomic>

#include "platform/scene/cover.h"
#include "platform/scene/input.h"
#include "platform/scene/random.h"
#include "platform/scene/resources.h"
#include "platform/scene/scenes.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace gravelark {

std::size_t NextTypeIndex() {
    static std::atomic<std::size_t> count = 0;
    return count++;
}

Engine::Engine(Host host, const Program& program) : m_host(std::move(host)) {
    assert(!s_current && "only one engine runs at a time");
    s_current = this;
    if (!m_host.Find<RandomSource>()) m_host.Provide<RandomSource>(std::make_shared<SeededRandomSource>(0));
    // Made before the other locals, so that it is destroyed after them.
    Local<World>();
    if (program.registerContent) program.registerContent(Local<Resources>());
    if (!program.firstScene.empty()) Scenes::Load(program.firstScene);
}

Engine::~Engine() {
    World& world = Local<World>();
    world.ForEachEnabled([](Component& component) { component.OnApplicationQuit(); });
    RunPhase(FramePhase::Leaving);
    world.DestroyAll();
    while (!m_owned.empty()) {
        // The value outlives its entry in the lookup and dies at the end of this pass. If its
        // destructor makes another local, that one is appended and taken by the next pass.
        const Owned last = std::move(m_owned.back());
        m_owned.pop_back();
        last.forget(m_locals);
    }
    s_current = nullptr;
}

void Engine::RunFrame(float seconds) {
    World& world = Local<World>();
    Time& time = Local<Time>();
    // A copy, since the cover may lift itself.
    if (const auto onCoveredFrame = Local<Cover>().m_onFrame) {
        // Zero seconds keep game time still, while the cover gets the real ones.
        time.BeginFrame(0);
        Local<Input>().BeginFrame();
        onCoveredFrame(seconds);
        for (const FramePhase phase : {FramePhase::Input, FramePhase::Layout, FramePhase::Draw})
            RunPhase(phase);
        return;
    }
    time.BeginFrame(seconds);
    Local<Scenes>().BeginFrame();
    Local<Input>().BeginFrame();
    RunPhase(FramePhase::Input);
    world.RunStart();
    while (time.TakeFixedStep()) world.RunFixedUpdate();
    world.RunUpdate();
    RunPhase(FramePhase::Routines);
    RunPhase(FramePhase::Tweens);
    RunPhase(FramePhase::Skeletons);
    world.RunLateUpdate();
    RunPhase(FramePhase::Layout);
    world.RunGui();
    RunPhase(FramePhase::Draw);
    RunPhase(FramePhase::EndOfFrame);
    world.DestroyDoomed();
}

void Engine::SetPaused(bool paused) {
    if (paused == m_paused) return;
    m_paused = paused;
    Local<World>().ForEachEnabled([paused](Component& component) { component.OnApplicationPause(paused); });
    if (paused) RunPhase(FramePhase::Leaving);
}

void Engine::RunPhase(FramePhase phase) {
    // A handler may make a new system, which can move the vector's storage. Indexing survives
    // that, and the newcomer still hears this phase.
    for (std::size_t i = 0; i < m_systems.size(); ++i) m_systems[i]->OnPhase(phase);
}

}  // namespace gravelark
