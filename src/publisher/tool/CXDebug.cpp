/*
 * Keeps one lazily loaded debug record in the engine's services object and answers its two flags.
 * Instance creates the record and fills it through Flag; IsMenu and IsPingce then combine the
 * stored flag with RunsInEditor. Reset empties the slot, so the next Instance call reads the
 * resource again, and references taken earlier must not be used afterwards.
 */
#include "publisher/tool/CXDebug.h"

#include "engine/Services.h"
#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/resources/Resources.h"

namespace KVTOOL {
namespace {

bool Flag(const nlohmann::json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end()) return false;
    // The type is checked first because get<bool> throws on other JSON types. An entry such as
    // "_IsMenu": 1 is a number, so it gives a warning and false; an absent entry gives false
    // silently.
    if (!it->is_boolean()) {
        engine::Log::Warning(std::string("CXDebug: \"") + name + "\" is not true or false; taken as false");
        return false;
    }
    return it->get<bool>();
}

// The loaded record, in the engine's services object.
struct LoadedRecord {
    std::unique_ptr<CXDebug> record;
};
std::unique_ptr<CXDebug>& Loaded() {
    return engine::Services::Get().Game<LoadedRecord>().record;
}

}  // namespace

bool RunsInEditor() {
    engine::Platform* platform = engine::CurrentPlatform();
    return platform && platform->Kind() == engine::PlatformKind::Editor;
}

CXDebug& CXDebug::Instance() {
    std::unique_ptr<CXDebug>& loaded = Loaded();
    if (!loaded) {
        // The record is stored before the resource is read, so a failed load is not repeated on
        // every call, only after Reset.
        loaded = std::make_unique<CXDebug>();
        if (auto record = engine::Resources::LoadJson("CXDebug"); record && record->is_object()) {
            loaded->_IsMenu = Flag(*record, "_IsMenu");
            loaded->_IsPingce = Flag(*record, "_IsPingce");
        }
    }
    return *loaded;
}

void CXDebug::Reset() {
    Loaded().reset();
}

bool CXDebug::IsMenu() const {
    return _IsMenu && RunsInEditor();
}

bool CXDebug::IsPingce() const {
    return _IsPingce && RunsInEditor();
}

}  // namespace KVTOOL
