#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"

namespace engine {

// A scene: a name and its root objects. Objects of a scene that is not running (being built, or loaded in the
// background and held) see no lifecycle calls until the scene is activated.
class Scene {
public:
    explicit Scene(std::string name) : name_(std::move(name)) {}
    ~Scene();
    const std::string& Name() const { return name_; }
    bool Running() const { return running_; }

    // Creates a root object of this scene.
    GameObject* CreateObject(std::string name, RenderLayer layer = RenderLayer::Overlay);
    void AddRoot(std::unique_ptr<GameObject> object);
    std::unique_ptr<GameObject> RemoveRoot(GameObject* object);
    const std::vector<std::unique_ptr<GameObject>>& Roots() const { return roots_; }

    // Depth-first search over every root and its descendants by name (first match in drawing order).
    GameObject* Find(std::string_view name, bool includeInactive = true) const;
    std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;
    void Visit(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;
    void CollectDestroyed();

private:
    friend class SceneManager;
    friend class GameObject;
    std::string name_;
    bool running_ = false;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

// The state of a background scene load, as the loading screen reads it.
struct AsyncOperation {
    float progress = 0;                // rises to 0.9 while loading; 1 once activated
    bool allowSceneActivation = true;  // a held load stops at 0.9 until this becomes true
    bool isDone = false;
};

using SceneBuilder = std::function<void(Scene&)>;

// Scenes are built by name from registered builder functions. A load (at once or in the background) replaces
// the active scene at the end of the frame; objects marked to survive scene changes live in a scene of their
// own that is never unloaded.
class SceneManager {
public:
    SceneManager();
    ~SceneManager();
    // The engine's one scene manager (the latest constructed one).
    static SceneManager* Instance() { return instance_; }

    void Register(std::string name, SceneBuilder builder);
    bool IsRegistered(const std::string& name) const;

    // The switch happens at the end of the current frame (or at once when no frame is running).
    void LoadScene(const std::string& name);
    // Builds the scene over the next frames without activating it; progress stops at 0.9 while
    // allowSceneActivation is false, then the scene replaces the active one.
    std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);

    Scene* ActiveScene() const { return active_.get(); }
    const std::string& ActiveSceneName() const;
    Scene& PersistentScene() { return *persistent_; }

    // Moves a root object into the scene that survives every change.
    void DontDestroyOnLoad(GameObject* root);

    // Finds an object by name in the active scene first, then among the surviving objects.
    GameObject* Find(std::string_view name, bool includeInactive = true) const;
    void VisitAll(const std::function<void(GameObject&)>& fn, bool includeInactive = true) const;

    // Frame hooks, called by the frame loop.
    void ProcessPendingLoads();    // end of frame
    void AdvanceBackgroundLoad();  // start of frame
    void CollectDestroyed();
    void UnloadAll();

private:
    void Activate(std::unique_ptr<Scene> scene);
    std::unique_ptr<Scene> Build(const std::string& name);

    std::map<std::string, SceneBuilder> builders_;
    std::unique_ptr<Scene> active_;
    std::unique_ptr<Scene> persistent_;
    std::string pendingLoad_;
    struct Background {
        std::string name;
        std::shared_ptr<AsyncOperation> op;
        std::unique_ptr<Scene> scene;
        int framesLoading = 0;
    };
    std::unique_ptr<Background> background_;
    static inline SceneManager* instance_ = nullptr;
};

// Visits every active, not destroyed object of the running scenes in drawing order: the active scene, then
// the objects that survive scene changes (drawn above it).
void VisitLiveObjects(const std::function<void(GameObject&)>& fn);

// Holds back Awake and OnEnable while objects are assembled (a template builder setting fields), then runs
// them for every touched object when the last hold ends.
class ActivationHold {
public:
    ActivationHold();
    ~ActivationHold();
    static bool Held();
    static void Defer(GameObject* root);
};

// Object templates: builder functions registered under their "Prefab/..." resource paths.
using PrefabBuilder = std::function<void(GameObject& root)>;
class Prefabs {
public:
    static void Register(const std::string& path, PrefabBuilder builder);
    static bool Has(const std::string& path);
    static void Clear();
    // Builds a new object from the template under parent (its Awake runs after the builder). A missing
    // template logs an error naming the path and returns nullptr.
    static GameObject* Instantiate(const std::string& path, GameObject* parent);
};

}  // namespace engine
