#pragma once

#include <memory>

namespace KVTOOL {

// True when the game runs as the "Editor" platform kind (development runs, --dev).
bool RunsInEditor();

// The local debug record of development runs, read from the resource "CXDebug" ({"_IsMenu": bool,
// "_IsPingce": bool}) on first use. Its flags count only in the "Editor" platform kind (--dev): a normal
// run asks the host instead (CallActivity), so a pack shipped with the flags on changes nothing for players.
class CXDebug {
public:
    bool _IsMenu = false;
    bool _IsPingce = false;

    // Loaded on first use; a missing or damaged record leaves both flags off (logged once).
    static CXDebug& Instance();
    // Drops the loaded record (the asset folder changed: tests, a new game host). The record is a piece of
    // the engine's services object, which the game host resets when a game starts and ends.
    static void Reset();

    bool IsMenu() const;
    bool IsPingce() const;
};

}  // namespace KVTOOL
