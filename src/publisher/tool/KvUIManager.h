// publisher/tool/: the publisher tool layer (namespace KVTOOL): panel manager and panel base, cached
// preferences, switchable log, frame-rate readout, exit and debug panels, debug switches.
#pragma once

#include <any>
#include <map>
#include <typeindex>
#include <vector>

#include "engine/core/Component.h"
#include "engine/tasks/Task.h"

namespace KVTOOL {

class UIBase;

// The registry of overlay panels that lives across scenes (created from the template "UI/CXUIManager" by the
// start-up hook). It shows and hides each panel by the panel's class and handles the device's back key: the
// first press flushes the store and asks before quitting with the exit panel, further presses do nothing
// until the player dismisses it. B and N switch the whole audio output back on and off (a tester's keys).
class KvUIManager : public engine::Component {
public:
    static inline KvUIManager* Inst = nullptr;

    std::map<std::type_index, UIBase*> DicUIPanel;
    // The panels under the manager, registered at creation in this order (set by the template).
    std::vector<UIBase*> _uibase;

    ~KvUIManager() override;
    void Awake() override;
    void Start() override;
    void Update() override;

    // The exit panel is up, opened by the back key and not yet dismissed.
    bool IsQuit() const { return _isQuit; }
    void SetIsQuit(bool quit) { _isQuit = quit; }

    // Shows the registered panel of the key's class with the data and returns it; nullptr (and nothing
    // shown) when no panel of that class is registered. The key only stands for its class.
    UIBase* Show(const UIBase& key, std::any data = {});
    void Hide(const UIBase& key);
    template <typename Panel>
    Panel* Show(std::any data = {}) {
        return static_cast<Panel*>(ShowType(typeid(Panel), std::move(data)));
    }
    template <typename Panel>
    void Hide() {
        HideType(typeid(Panel));
    }

    // The back key's step, also reached by the window's own back button.
    void OnBackKey();

private:
    UIBase* ShowType(std::type_index type, std::any data);
    void HideType(std::type_index type);
    engine::Task AskForTestMode();

    bool _isQuit = false;
};

}  // namespace KVTOOL
