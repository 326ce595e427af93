/*
 * Drives the frame by walking snapshots of the live components and running the hooks between the
 * steps. Each walk checks the flags again before a call, because an earlier callback in the same
 * walk may have switched off or destroyed a later component.
 */
#include "engine/Engine.h"

#include "engine/core/Component.h"
#include "engine/physics/Physics2D.h"
#include "engine/tasks/Task.h"
#include "engine/time/Time.h"
#include "engine/tween/Tween.h"

namespace engine {

Engine::Engine() {
    instance_ = this;
}

Engine::~Engine() {
    // Objects go first, so tweens and overlaps their teardown touches are cleared afterwards.
    scenes_.UnloadAll();
    Tweens::Clear();
    Physics2D::Reset();
    if (instance_ == this) instance_ = nullptr;
}

void Engine::AddHook(FramePhase phase, std::function<void()> hook) {
    hooks_.emplace_back(phase, std::move(hook));
}

void Engine::RunHooks(FramePhase phase) {
    for (size_t i = 0; i < hooks_.size(); ++i)
        if (hooks_[i].first == phase) hooks_[i].second();
}

std::vector<Component*> LiveComponents() {
    std::vector<Component*> out;
    VisitLiveObjects([&](GameObject& o) {
        for (auto& c : o.Components())
            if (c->live_) out.push_back(c.get());
    });
    return out;
}

void Engine::StepTasks(bool endOfFrame) {
    for (Component* c : LiveComponents()) {
        if (!c->live_ || c->destroyed_) continue;
        if (TaskRunner* r = Lifecycle::Tasks(c); r && r->Count())
            r->Step(Time::DeltaTime(), Time::UnscaledDeltaTime(), endOfFrame);
    }
}

void Engine::Frame(float realSeconds) {
    Time::BeginFrame(realSeconds);
    scenes_.AdvanceBackgroundLoad();
    RunHooks(FramePhase::Input);

    // Start and Update share this snapshot: a component created during either waits until the next
    // frame for both, and the started_ test below keeps it out of LateUpdate until then.
    auto components = LiveComponents();
    for (Component* c : components)
        if (c->live_ && !c->destroyed_ && !c->started_) {
            c->started_ = true;
            c->Start();
        }
    for (Component* c : components)
        if (c->live_ && !c->destroyed_) c->Update();

    StepTasks(false);
    Tweens::Update(Time::DeltaTime(), Time::UnscaledDeltaTime());
    for (Component* c : LiveComponents())
        if (c->live_ && !c->destroyed_ && c->started_) c->LateUpdate();
    RunHooks(FramePhase::AfterUpdate);
    Physics2D::UpdateTriggers();
    scenes_.CollectDestroyed();

    RunHooks(FramePhase::Draw);
    StepTasks(true);
    RunHooks(FramePhase::EndOfFrame);
    // The scene switch comes after the last hooks, so no step of this frame sees a half-changed
    // scene; the second collection removes what was destroyed since the first.
    scenes_.ProcessPendingLoads();
    scenes_.CollectDestroyed();
}

void Engine::Pause(bool paused) {
    for (Component* c : LiveComponents())
        if (c->live_ && !c->destroyed_) c->OnApplicationPause(paused);
}

}  // namespace engine
