/*
 * Keeps at most one scene change pending, which BeginFrame counts down and then carries out. A
 * further load replaces the pending one and starts its count afresh.
 */
#include "platform/scene/scenes.h"

#include "platform/scene/log.h"
#include "platform/scene/resources.h"
#include "platform/scene/world.h"

namespace gravelark {
namespace {

constexpr int kAsyncLoadFrames = 4;

}  // namespace

void Scenes::Load(std::string name) {
    Begin(std::move(name), 1);
}

void Scenes::LoadAsync(std::string name) {
    Begin(std::move(name), kAsyncLoadFrames);
}

bool Scenes::IsLoading() {
    return EngineLocal<Scenes>().m_request.has_value();
}

float Scenes::Progress() {
    const auto& request = EngineLocal<Scenes>().m_request;
    return request ? static_cast<float>(request->framesDone) / static_cast<float>(request->frames) : 1;
}

const std::string& Scenes::CurrentName() {
    return EngineLocal<Scenes>().m_current;
}

void Scenes::Begin(std::string name, int frames) {
    // BeginFrame dereferences the builder without a check and relies on this one.
    if (Resources::Current().FindScene(name)) {
        EngineLocal<Scenes>().m_request = Request{std::move(name), frames};
    } else {
        Log::Error("There is no scene named '{}'", name);
    }
}

void Scenes::BeginFrame() {
    // Load passes at the first call. LoadAsync passes at the fourth, after progress of 0.25, 0.5
    // and 0.75.
    if (!m_request || ++m_request->framesDone < m_request->frames) return;
    m_current = std::move(m_request->name);
    // Cleared before anything is destroyed or built, so a load requested by a parting hook or the
    // builder survives for a later frame.
    m_request.reset();
    World::Current().DestroyScene();
    GameObject::Create(m_current, nullptr, *Resources::Current().FindScene(m_current));
}

}  // namespace gravelark
