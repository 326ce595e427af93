#include "app/StartUI.h"

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "publisher/tool/AdManager.h"
#include "publisher/tool/KvUIManager.h"
#include "publisher/tool/TJ.h"
#include "publisher/tool/WTToolTimeManager.h"
#include "publisher/tool/YuansHTPanel.h"

namespace pelora {
namespace {

// Makes a template under a new root among the objects that survive scene changes.
void MakeLasting(const char* path, const char* rootName) {
    auto* engine = engine::Engine::Instance();
    if (!engine) return;
    if (!engine::Prefabs::Has(path)) {
        engine::Log::Warning(std::string("StartUI: no template \"") + path + "\"; the game runs without it");
        return;
    }
    engine::GameObject* holder = engine->Scenes().PersistentScene().CreateObject(rootName);
    engine::Prefabs::Instantiate(path, holder);
}

}  // namespace

void StartUI::Start() {
    PreparePublisherLayer();
}

void StartUI::PreparePublisherLayer() {
    KVTOOL::AdManager::Instance().RunStartHoldOff();
    KVTOOL::TJ::App_loading_show();
    StartKvTool();
    StartNativeAdPanel();
    // Its detection of the network time starts when it wakes, so the main menu's badge can follow it.
    KVTOOL::WTToolTimeManager::Instance();
}

void StartUI::StartKvTool() {
    if (!KVTOOL::KvUIManager::Inst) MakeLasting(kManagerTemplate, "KvTool");
}

void StartUI::StartNativeAdPanel() {
    if (!KVTOOL::YuansHTPanel::Instance) MakeLasting(kNativeAdTemplate, "CXHTYSPanel");
}

}  // namespace pelora
