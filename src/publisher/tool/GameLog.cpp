/*
 * Passes messages to the engine's log when the editor or the host allows it; the switch is checked
 * for each message, before the coloured text is built.
 */
#include "publisher/tool/GameLog.h"

#include "engine/log/Log.h"
#include "publisher/Kv.h"
#include "publisher/tool/CXDebug.h"

namespace KVTOOL {

bool GameLog::LogEnable() {
    return RunsInEditor() || Kv::AndroidBridge::Instance().CallActivityFun("LOGENABLE");
}

void GameLog::Log(const std::string& message) {
    if (LogEnable()) engine::Log::Info("<color=yellow>" + message + "</color>");
}

}  // namespace KVTOOL
