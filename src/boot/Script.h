// boot/: starting the game (engine, services, scenes) headless or in a window, and replaying player scripts.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace boot {

// One line of a player script. Coordinates are canvas pixels from the top-left (as read off a screenshot).
struct TapAction {
    float x, y;
};
struct DragPointsAction {
    float x1, y1, x2, y2;
};
struct DragObjectsAction {
    std::string from, to;
};
struct PressAction {
    std::string object;
};
struct TypeAction {
    std::string text;
};
struct KeyAction {
    std::string name;
};
struct WaitAction {
    double seconds;
};
// The pointer held down across lines, so that a frame in the middle of a drag can be checked or shot.
// `object` names the point when it is not empty (the object's centre), else x, y do.
struct HoldAction {
    float x = 0, y = 0;
    std::string object;
};
struct MoveAction {
    float x = 0, y = 0;
    std::string object;
};
struct ReleaseAction {};
// The whole frame; or the rectangle x, y, w, h of it; or the rectangle around the named objects with a
// margin, grown to the shape width:height when one is given (a tutorial picture is 3:2).
struct ShotAction {
    std::string file;
    std::optional<std::array<float, 4>> rect;
    std::vector<std::string> objects;
    float shape = 0;  // width / height; 0 keeps the rectangle's own shape
};
enum class Visibility { Shown, Hidden, Missing };
struct ExpectVisibilityAction {
    std::string object;
    Visibility expected;
};
struct ExpectTextAction {
    std::string object;
    std::string text;
};
// Runs frames until the object is in that state (work on a background thread, a GIF being written, takes
// real time); fails when it is not within kWaitUntilLimit seconds of real time.
struct WaitUntilAction {
    std::string object;
    Visibility expected;
};
inline constexpr double kWaitUntilLimit = 30;

using ScriptAction = std::variant<TapAction, DragPointsAction, DragObjectsAction, PressAction, HoldAction,
                                  MoveAction, ReleaseAction, TypeAction, KeyAction, WaitAction, ShotAction,
                                  ExpectVisibilityAction, ExpectTextAction, WaitUntilAction>;

struct ScriptLine {
    int number = 0;  // 1-based line in the file
    std::string source;
    ScriptAction action;
};

struct ScriptParseError {
    int line = 0;
    std::string message;
};

struct Script {
    std::vector<ScriptLine> lines;
};

// Parses a script. Blank lines and lines starting with '#' are skipped, and so is a byte-order mark at the
// start. Words may be quoted with double quotes ("a b", with \", \\ and \n for a line break inside). Numbers
// must be finite, a wait at most an hour, and a key one the keyboard has.
std::variant<Script, ScriptParseError> ParseScript(const std::string& text);

}  // namespace boot
