#pragma once

#include <string>

namespace KVTOOL {

// The tool layer's switchable log: on in development runs, otherwise when the host says so.
class GameLog {
public:
    // What the tool layer's own lines begin with.
    static constexpr const char* kTag = "[KVTOOL] ";

    // True in the "Editor" platform kind; otherwise the host activity's answer to "LOGENABLE", asked anew on
    // every call.
    static bool LogEnable();
    // Writes the message (marked yellow for the editor's console) when logging is on.
    static void Log(const std::string& message);
};

}  // namespace KVTOOL
