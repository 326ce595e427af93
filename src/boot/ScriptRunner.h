#pragma once

#include <string>

#include "boot/Script.h"

namespace boot {

class GameHost;

struct ScriptResult {
    // 0 every line done and every check held; 2 a line could not be carried out (unknown action, missing
    // object, unwritable shot); 3 a check failed.
    int exitStatus = 0;
    std::string message;  // names the line, and for a failed check what was found
};

// Replays a player script against a booted game.
ScriptResult RunScript(GameHost& host, const Script& script);
// Reads, parses and replays a script file.
ScriptResult RunScriptFile(GameHost& host, const std::string& path);

}  // namespace boot
