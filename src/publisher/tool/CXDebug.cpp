#include "publisher/tool/CXDebug.h"

#include "engine/log/Log.h"
#include "engine/platform/CurrentPlatform.h"
#include "engine/resources/Resources.h"

namespace KVTOOL {
namespace {

bool Flag(const nlohmann::json& record, const char* name) {
    auto it = record.find(name);
    if (it == record.end()) return false;
    if (!it->is_boolean()) {
        engine::Log::Warning(std::string("CXDebug: \"") + name + "\" is not true or false; taken as false");
        return false;
    }
    return it->get<bool>();
}

}  // namespace

bool RunsInEditor() {
    engine::Platform* platform = engine::CurrentPlatform();
    return platform && platform->Kind() == engine::PlatformKind::Editor;
}

CXDebug& CXDebug::Instance() {
    if (!instance_) {
        instance_ = std::make_unique<CXDebug>();
        if (auto record = engine::Resources::LoadJson("CXDebug"); record && record->is_object()) {
            instance_->_IsMenu = Flag(*record, "_IsMenu");
            instance_->_IsPingce = Flag(*record, "_IsPingce");
        }
    }
    return *instance_;
}

void CXDebug::Reset() {
    instance_.reset();
}

bool CXDebug::IsMenu() const {
    return _IsMenu && RunsInEditor();
}

bool CXDebug::IsPingce() const {
    return _IsPingce && RunsInEditor();
}

}  // namespace KVTOOL
