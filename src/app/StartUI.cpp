#include "app/StartUI.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "publisher/Kv.h"
#include "publisher/tool/KvUIManager.h"

namespace pelora {

void StartUI::Start() {
    // The ad layer's start hold-off of interstitial adverts belongs first, before anything else here.
    Kv::TjManager::Instance().TJCustomEvent("app_loading_show");
    StartKvTool();
    // The ad layer's native-ad panel is made at this point too.
}

void StartUI::StartKvTool() {
    if (KVTOOL::KvUIManager::Inst) return;
    auto* engine = engine::Engine::Instance();
    if (!engine) return;
    if (!engine::Prefabs::Has(kManagerTemplate)) {
        engine::Log::Warning(std::string("StartUI: no template \"") + kManagerTemplate +
                             "\"; the game runs without the panel manager");
        return;
    }
    // A root among the objects that survive scene changes holds the manager.
    engine::GameObject* holder = engine->Scenes().PersistentScene().CreateObject("KvTool");
    engine::Prefabs::Instantiate(kManagerTemplate, holder);
}

}  // namespace pelora
