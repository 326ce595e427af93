/*
 * Owns the scenes and switches between them, and builds templates into them. A scene is filled by
 * its builder while not running, so nothing wakes until SceneManager::Activate has dropped the old
 * scene and set the new one running. Load requests are only recorded; ProcessPendingLoads and
 * AdvanceBackgroundLoad carry them out. Objects in the persistent scene outlive a switch.
 * ActivationHold delays waking while a template is built, and its count and queue sit with the
 * template table in one shared services piece.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <utility>

#include "engine/Services.h"
#include "engine/core/Component.h"
#include "engine/log/Log.h"

namespace engine {

// ---- Scene ----

Scene::~Scene() {
    // Every component hears OnDisable, then OnDestroy, while every object of the scene still exists, so a
    // component may still reach its neighbours on the way out; only then is memory freed.
    for (auto& root : roots_)
        root->Visit([](GameObject& o) {
            for (size_t i = 0; i < o.Components().size(); ++i) Lifecycle::Disable(o.Components()[i].get());
        });
    // Runs OnDestroy across all roots before any is freed; the destructors then find the
    // components already destroyed and skip them.
    for (auto& root : roots_) root->MarkDestroyed();
    while (!roots_.empty()) roots_.pop_back();
}

GameObject* Scene::CreateObject(std::string name, RenderLayer layer) {
    auto obj = std::make_unique<GameObject>(std::move(name));
    obj->SetLayer(layer);
    GameObject* raw = obj.get();
    AddRoot(std::move(obj));
    return raw;
}

void Scene::AddRoot(std::unique_ptr<GameObject> object) {
    object->scene_ = this;
    object->parent_ = nullptr;
    GameObject* raw = object.get();
    roots_.push_back(std::move(object));
    // In a running scene the object wakes now; otherwise it waits for SceneManager::Activate.
    if (running_) Lifecycle::Activate(raw);
}

// Passes ownership to the caller without running any callback. An object that is not a root of
// this scene gives nullptr and changes nothing.
std::unique_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
    for (auto it = roots_.begin(); it != roots_.end(); ++it) {
        if (it->get() == object) {
            auto out = std::move(*it);
            roots_.erase(it);
            out->scene_ = nullptr;
            return out;
        }
    }
    return nullptr;
}

void Scene::Visit(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    // Goes by index because fn may add roots, which can reallocate the list.
    for (size_t i = 0; i < roots_.size(); ++i) roots_[i]->Visit(fn, includeInactive);
}

GameObject* Scene::Find(std::string_view name, bool includeInactive) const {
    GameObject* found = nullptr;
    // Early exit through a small search instead of Visit, which cannot stop.
    std::function<GameObject*(GameObject&)> search = [&](GameObject& o) -> GameObject* {
        if (!includeInactive && !o.ActiveSelf()) return nullptr;
        // A destroyed object stays in the tree until it is collected, so it and its children are
        // passed over here.
        if (o.IsDestroyed()) return nullptr;
        if (o.Name() == name) return &o;
        for (auto& c : o.Children())
            if (auto* f = search(*c)) return f;
        return nullptr;
    };
    for (auto& r : roots_)
        if ((found = search(*r))) return found;
    return nullptr;
}

std::vector<GameObject*> Scene::FindAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    Visit([&](GameObject& o) {
        if (!o.IsDestroyed() && o.Tag() == tag) out.push_back(&o);
    });
    return out;
}

void Scene::CollectDestroyed() {
    // Marked roots go first with everything below them, so only surviving trees are searched.
    std::erase_if(roots_, [](const std::unique_ptr<GameObject>& r) { return r->IsDestroyed(); });
    for (auto& r : roots_) r->CollectDestroyed();
}

// ---- SceneManager ----

SceneManager::SceneManager() : persistent_(std::make_unique<Scene>("DontDestroyOnLoad")) {
    // Running from the start, so a root added here through AddRoot wakes at once.
    persistent_->running_ = true;
    instance_ = this;
}

SceneManager::~SceneManager() {
    UnloadAll();
    persistent_.reset();
    // Cleared last, so callbacks run by the teardown above can still reach the manager.
    if (instance_ == this) instance_ = nullptr;
}

void SceneManager::UnloadAll() {
    background_.reset();
    active_.reset();
    // A fresh persistent scene replaces the old one, so the manager can be used again after
    // unloading.
    persistent_ = std::make_unique<Scene>("DontDestroyOnLoad");
    persistent_->running_ = true;
}

void SceneManager::Register(std::string name, SceneBuilder builder) {
    builders_[std::move(name)] = std::move(builder);
}

bool SceneManager::IsRegistered(const std::string& name) const {
    return builders_.count(name) != 0;
}

const std::string& SceneManager::ActiveSceneName() const {
    // A static string, because the function returns a reference that must stay valid when no scene
    // is active.
    static const std::string none;
    return active_ ? active_->Name() : none;
}

std::unique_ptr<Scene> SceneManager::Build(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        Log::Error("scene \"" + name + "\" is not registered");
        return nullptr;
    }
    auto scene = std::make_unique<Scene>(name);
    // The scene is not running yet, so components added by the builder do not wake before the
    // whole scene stands.
    it->second(*scene);
    return scene;
}

void SceneManager::LoadScene(const std::string& name) {
    if (!IsRegistered(name)) {
        Log::Error("scene \"" + name + "\" is not registered");
        return;
    }
    // Only the name is kept, so the caller's scene is not destroyed beneath it. A second request
    // before processing replaces the first.
    pendingLoad_ = name;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(name)) {
        Log::Error("scene \"" + name + "\" is not registered");
        // Reported as done at once, so code waiting on the operation does not wait forever.
        op->isDone = true;
        return op;
    }
    background_ = std::make_unique<Background>();
    background_->name = name;
    background_->op = op;
    return op;
}

void SceneManager::AdvanceBackgroundLoad() {
    if (!background_) return;
    Background& bg = *background_;
    // The scene's objects are built on the first loading frame (our builders are quick); progress then rises
    // over a few frames to 0.9, where a held load waits for its activation to be allowed.
    if (!bg.scene) bg.scene = Build(bg.name);
    ++bg.framesLoading;
    // Gives 0.3, 0.6 and then 0.9 on the third call, the first on which activation can happen.
    bg.op->progress = std::min(0.9f, 0.3f * static_cast<float>(bg.framesLoading));
    if (bg.op->progress >= 0.9f && bg.op->allowSceneActivation) {
        auto op = bg.op;
        auto scene = std::move(bg.scene);
        // The operation and scene are moved out first because bg refers to this object. Clearing
        // before Activate keeps a background load that an Awake in the new scene may start.
        background_.reset();
        if (scene) Activate(std::move(scene));
        op->progress = 1;
        op->isDone = true;
    }
}

void SceneManager::ProcessPendingLoads() {
    if (pendingLoad_.empty()) return;
    // Emptied before building, so a LoadScene call made while the new scene wakes is kept for the
    // next round.
    std::string name = std::exchange(pendingLoad_, {});
    auto scene = Build(name);
    if (scene) Activate(std::move(scene));
}

void SceneManager::Activate(std::unique_ptr<Scene> scene) {
    active_.reset();  // the old scene's objects see OnDisable and OnDestroy
    active_ = std::move(scene);
    // Must be set before the walk below, since Lifecycle::Activate does nothing in a scene that is
    // not running.
    active_->running_ = true;
    // A root may move itself to the surviving objects while it wakes (the global state does): walk a copy of
    // the list, or the root after it would be skipped and never wake.
    std::vector<GameObject*> roots;
    roots.reserve(active_->roots_.size());
    for (const auto& root : active_->roots_) roots.push_back(root.get());
    for (GameObject* root : roots) Lifecycle::Activate(root);
}

void SceneManager::DontDestroyOnLoad(GameObject* root) {
    if (!root) return;
    // Only roots can change scene, so a nested object takes its whole tree along.
    root = root->Root();
    Scene* owner = root->OwnerScene();
    if (!owner || owner == persistent_.get()) return;
    auto obj = owner->RemoveRoot(root);
    if (!obj) return;
    obj->scene_ = persistent_.get();
    // Added directly rather than through AddRoot, which would activate the tree again; the move
    // itself triggers no callbacks.
    persistent_->roots_.push_back(std::move(obj));
}

GameObject* SceneManager::Find(std::string_view name, bool includeInactive) const {
    // The active scene is searched first, so its object wins over a persistent one of the same
    // name.
    if (active_)
        if (auto* f = active_->Find(name, includeInactive)) return f;
    return persistent_->Find(name, includeInactive);
}

void SceneManager::VisitAll(const std::function<void(GameObject&)>& fn, bool includeInactive) const {
    if (active_) active_->Visit(fn, includeInactive);
    persistent_->Visit(fn, includeInactive);
}

namespace {
void VisitLive(GameObject& o, const std::function<void(GameObject&)>& fn) {
    // Unlike GameObject::Visit without inactive objects, this also leaves out destroyed ones that
    // are still waiting to be collected.
    if (!o.ActiveSelf() || o.IsDestroyed()) return;
    fn(o);
    for (size_t i = 0; i < o.ChildCount(); ++i) VisitLive(*o.Child(i), fn);
}
}  // namespace

void VisitLiveObjects(const std::function<void(GameObject&)>& fn) {
    SceneManager* sm = SceneManager::Instance();
    if (!sm) return;
    if (Scene* s = sm->ActiveScene())
        for (size_t i = 0; i < s->Roots().size(); ++i) VisitLive(*s->Roots()[i], fn);
    Scene& p = sm->PersistentScene();
    for (size_t i = 0; i < p.Roots().size(); ++i) VisitLive(*p.Roots()[i], fn);
}

void SceneManager::CollectDestroyed() {
    persistent_->CollectDestroyed();
    if (active_) active_->CollectDestroyed();
}

// ---- The templates' state; ActivationHold ----

namespace {
// The templates' piece of the engine's services object: the registered templates, and the objects whose
// activation waits for the outermost hold to end.
struct Templates {
    std::map<std::string, PrefabBuilder> table;
    // Counts nested holds; waking resumes when it returns to 0.
    int holdDepth = 0;
    std::vector<GameObject*> deferred;
};
Templates& T() {
    return Services::Get().Of<Templates>(Services::Piece::Templates);
}
}  // namespace

ActivationHold::ActivationHold() {
    ++T().holdDepth;
}

ActivationHold::~ActivationHold() {
    if (--T().holdDepth > 0) return;
    // Taken out before anything wakes: an Awake may instantiate another template, whose own hold
    // queues into the shared list while this one is being walked.
    auto roots = std::move(T().deferred);
    T().deferred.clear();
    for (GameObject* r : roots)
        if (!r->IsDestroyed()) Lifecycle::Activate(r);
}

bool ActivationHold::Held() {
    return T().holdDepth > 0;
}

void ActivationHold::Defer(GameObject* root) {
    auto& deferred = T().deferred;
    // A builder adding three components to one active object in a running scene queues it once,
    // not three times.
    if (std::find(deferred.begin(), deferred.end(), root) == deferred.end()) deferred.push_back(root);
}

// ---- Prefabs ----

namespace {
std::map<std::string, PrefabBuilder>& PrefabTable() {
    return T().table;
}
}  // namespace

void Prefabs::Register(const std::string& path, PrefabBuilder builder) {
    // Registering a path again replaces its earlier builder.
    PrefabTable()[path] = std::move(builder);
}
bool Prefabs::Has(const std::string& path) {
    return PrefabTable().count(path) != 0;
}
void Prefabs::Clear() {
    PrefabTable().clear();
}

GameObject* Prefabs::Instantiate(const std::string& path, GameObject* parent) {
    auto it = PrefabTable().find(path);
    if (it == PrefabTable().end()) {
        Log::Error("template \"" + path + "\" is missing");
        return nullptr;
    }
    if (!parent) {
        Log::Error("template \"" + path + "\" needs a parent object");
        return nullptr;
    }
    GameObject* made = nullptr;
    {
        // The inner block ends the hold before the return. If it is the outermost, objects in a
        // running scene have woken when the caller gets the pointer; inside another hold they wake
        // later.
        ActivationHold hold;
        // Built in place under its parent; Awake waits until the builder has set every field.
        auto obj = std::make_unique<GameObject>(path.substr(path.rfind('/') + 1));
        made = obj.get();
        // Linked before the builder runs, so the builder can reach the parent and the owning
        // scene. The parent owns the object, and the caller gets a plain pointer.
        obj->parent_ = parent;
        parent->children_.push_back(std::move(obj));
        it->second(*made);
        // Queues the template's root even if the builder queued nothing, so the later walk covers
        // everything below it.
        ActivationHold::Defer(made);
    }
    return made;
}

}  // namespace engine
