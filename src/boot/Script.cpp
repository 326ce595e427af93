/*
 * Parses the text of a player script into typed actions, one for each line that is neither blank
 * nor a comment. ParseScript cuts a line into words with Split, tries the words after the first as
 * numbers, and lets the first word choose which action is built and which word counts are allowed.
 * The first bad line ends the parse with its number and a reason, so a caller never gets half a
 * script. Object names are only stored here; whether such an object exists is found out when the
 * line runs.
 */
#include "boot/Script.h"

#include "base/ParseNumber.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/ui/SdlInput.h"

namespace boot {
namespace {

// The words of one line, unquoted; error is empty unless a quote was left open.
struct Words {
    std::vector<std::string> items;
    std::string error;
};

// An hour of frames; a longer wait is a typing mistake rather than a journey.
constexpr double kLongestWait = 3600;

// A quote opens a quoted word only at the start of a word: a"b c" gives the two words a"b and c".
// A closing quote ends the word even without a space after it, so "a"b also gives two.
Words Split(const std::string& line) {
    Words w;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        if (i >= line.size()) break;
        std::string word;
        if (line[i] == '"') {
            ++i;
            bool closed = false;
            while (i < line.size()) {
                char c = line[i++];
                if (c == '\\' && i < line.size()) {
                    const char escaped = line[i++];
                    // \n becomes a line break; a backslash before any other character yields that
                    // character, which covers \" and \\.
                    word += escaped == 'n' ? '\n' : escaped;
                } else if (c == '"') {
                    closed = true;
                    break;
                } else {
                    word += c;
                }
            }
            if (!closed) w.error = "a quoted word is not closed";
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t') word += line[i++];
        }
        // Pushed even when empty, so "" counts as a word and can stand for an empty text.
        w.items.push_back(std::move(word));
    }
    return w;
}

// A finite decimal number: "inf" and "nan" are no coordinates or durations.
bool ToNumber(const std::string& s, double& out) {
    return base::ParseDouble(s, out) && std::isfinite(out);
}

// The rest of the line after the action word, unquoted when it is one quoted word.
std::string RestOfLine(const std::string& line, const std::string& action) {
    // The action is the first word of the line, so the first match is the action itself and not a
    // repeat of it in the text.
    size_t start = line.find(action) + action.size();
    while (start < line.size() && (line[start] == ' ' || line[start] == '\t')) ++start;
    std::string rest = line.substr(start);
    while (!rest.empty() && (rest.back() == ' ' || rest.back() == '\t' || rest.back() == '\r'))
        rest.pop_back();
    // Two quoted words also begin and end with a quote: for "a" "b" Split finds two items, and the
    // text stays as written, quotes included. Unquoted text keeps its inner runs of spaces, which
    // joining the split words would lose.
    if (rest.size() >= 2 && rest.front() == '"' && rest.back() == '"') {
        Words w = Split(rest);
        if (w.error.empty() && w.items.size() == 1) return w.items[0];
    }
    return rest;
}

// Empty for any other word, so the parser can use it both as a test and as the conversion.
std::optional<Visibility> ToVisibility(const std::string& word) {
    if (word == "shown") return Visibility::Shown;
    if (word == "hidden") return Visibility::Hidden;
    if (word == "missing") return Visibility::Missing;
    return std::nullopt;
}

}  // namespace

std::variant<Script, ScriptParseError> ParseScript(const std::string& text) {
    Script script;
    // Editors on some systems start a UTF-8 file with a byte-order mark; it is not part of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    // rfind with position 0 matches only at the very start of the text.
    std::istringstream in(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(kByteOrderMark.size()) : text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF line in place; it would otherwise stick to
        // the last word.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#') continue;
        Words w = Split(line);
        if (!w.error.empty()) return ScriptParseError{number, w.error};
        const std::vector<std::string>& a = w.items;
        // The line holds something other than blanks, so Split returned at least one word.
        const std::string& verb = a[0];
        auto bad = [&](const std::string& why) { return ScriptParseError{number, why}; };
        // nums skips words that are not numbers, so its indexes match the words only while numeric
        // is true. With no words after the verb, numeric stays true and nums is empty; the
        // branches below therefore check the word count before they read nums.
        std::vector<double> nums;
        bool numeric = true;
        for (size_t k = 1; k < a.size(); ++k) {
            double v;
            if (ToNumber(a[k], v))
                nums.push_back(v);
            else
                numeric = false;
        }
        // WaitAction{0} only fills the variant: each branch below replaces it or returns an error.
        ScriptLine out{number, line, WaitAction{0}};
        if (verb == "tap") {
            if (a.size() != 3 || !numeric) return bad("tap needs two numbers: tap X Y");
            out.action = TapAction{float(nums[0]), float(nums[1])};
        } else if (verb == "drag") {
            // The word count decides before the content does: "drag 10 20" means two objects named
            // 10 and 20.
            if (a.size() == 5 && numeric)
                out.action = DragPointsAction{float(nums[0]), float(nums[1]), float(nums[2]), float(nums[3])};
            else if (a.size() == 3)
                out.action = DragObjectsAction{a[1], a[2]};
            else
                return bad(
                    "drag needs four numbers or two object names: drag X1 Y1 X2 Y2 | drag OBJECT OBJECT2");
        } else if (verb == "press") {
            if (a.size() != 2) return bad("press needs one object name: press OBJECT");
            out.action = PressAction{a[1]};
        } else if (verb == "hold" || verb == "move") {
            const bool point = a.size() == 3 && numeric;
            if (!point && a.size() != 2)
                return bad(verb + " needs two numbers or one object name: " + verb + " X Y | " + verb +
                           " OBJECT");
            const float x = point ? float(nums[0]) : 0, y = point ? float(nums[1]) : 0;
            const std::string object = point ? std::string() : a[1];
            if (verb == "hold")
                out.action = HoldAction{x, y, object};
            else
                out.action = MoveAction{x, y, object};
        } else if (verb == "release") {
            if (a.size() != 1) return bad("release takes nothing: release");
            out.action = ReleaseAction{};
        } else if (verb == "type") {
            if (a.size() < 2) return bad("type needs a text: type TEXT");
            // Taken from the line rather than from the words, so the spacing inside the text
            // survives.
            out.action = TypeAction{RestOfLine(line, "type")};
        } else if (verb == "key") {
            if (a.size() != 2) return bad("key needs one key name: key NAME");
            // Checked while parsing, so a mistyped key name stops the script before its first line
            // has run.
            if (!engine::SdlInput::IsKeyName(a[1]))
                return bad("unknown key \"" + a[1] +
                           "\" (key names as SDL writes them: Return, Backspace, Escape, Left, A, F1, ...)");
            out.action = KeyAction{a[1]};
        } else if (verb == "wait" && a.size() == 4 && a[1] == "until" && ToVisibility(a[3])) {
            out.action = WaitUntilAction{a[2], *ToVisibility(a[3])};
        } else if (verb == "wait") {
            // A "wait until" with a wrong state or word count also lands here, which is why the
            // message names both forms.
            if (a.size() != 2 || !numeric || nums[0] < 0 || nums[0] > kLongestWait)
                return bad("wait needs a number of seconds from 0 to " + std::to_string(int(kLongestWait)) +
                           " or a state: wait SECONDS | wait until OBJECT shown|hidden|missing");
            out.action = WaitAction{nums[0]};
        } else if (verb == "shot") {
            const auto usage =
                "shot needs a file name, then a rectangle or object names: shot FILE.png [X Y W H | [W:H] "
                "OBJECT ...]";
            if (a.size() < 2) return bad(usage);
            ShotAction shot{a[1], std::nullopt, {}, 0};
            // Four numbers after the file name are a rectangle; if one of them is not a number,
            // all four are read as a shape or object names.
            const bool rect = a.size() == 6 && std::all_of(a.begin() + 2, a.end(), [](const std::string& w) {
                                  double v;
                                  return ToNumber(w, v);
                              });
            if (rect) {
                double v[4];
                // The result can be ignored, since rect is true only when all four words parse.
                for (int k = 0; k < 4; ++k) ToNumber(a[2 + k], v[k]);
                if (v[2] <= 0 || v[3] <= 0)
                    return bad("shot: the rectangle needs a width and a height above 0");
                shot.rect = std::array<float, 4>{float(v[0]), float(v[1]), float(v[2]), float(v[3])};
            } else {
                size_t first = 2;
                // A word with a colon is a shape only when an object follows it: "3:2 Panel" gives
                // the shape 1.5 and one object, while "3:2" alone is taken as an object's name.
                if (a.size() > 3 && a[2].find(':') != std::string::npos) {
                    const std::string& w = a[2];
                    double x = 0, y = 0;
                    const size_t colon = w.find(':');
                    if (!ToNumber(w.substr(0, colon), x) || !ToNumber(w.substr(colon + 1), y) || x <= 0 ||
                        y <= 0)
                        return bad("shot: a shape is two numbers above 0 joined by a colon, such as 3:2");
                    shot.shape = float(x / y);
                    first = 3;
                }
                shot.objects.assign(a.begin() + first, a.end());
            }
            out.action = std::move(shot);
        } else if (verb == "expect") {
            if (a.size() == 3 && ToVisibility(a[2])) {
                out.action = ExpectVisibilityAction{a[1], *ToVisibility(a[2])};
            } else if (a.size() == 4 && a[2] == "text") {
                out.action = ExpectTextAction{a[1], a[3]};
            } else {
                return bad(
                    "expect needs: expect OBJECT shown|hidden|missing, or expect OBJECT text \"TEXT\"");
            }
        } else {
            return bad("unknown action \"" + verb + "\"");
        }
        script.lines.push_back(std::move(out));
    }
    return script;
}

}  // namespace boot
