#include "boot/ScriptRunner.h"

#include <chrono>
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>

#include "boot/GameHost.h"
#include "boot/Player.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/ui/InputField.h"

namespace boot {
namespace {

std::string Where(const ScriptLine& line) {
    return "line " + std::to_string(line.number) + " (" + line.source + ")";
}

// The text a player reads on an object: a text field's text, else its own text, else a text below it.
bool ReadText(const engine::GameObject& object, std::string& out) {
    if (auto* field = object.GetComponent<engine::InputField>()) {
        out = field->GetText();
        return true;
    }
    if (auto* text = object.GetComponentInChildren<engine::Text>(true)) {
        out = text->text;
        return true;
    }
    return false;
}

const char* VisibilityName(Visibility v) {
    return v == Visibility::Shown ? "shown" : v == Visibility::Hidden ? "hidden" : "missing";
}

Visibility VisibilityOf(const engine::GameObject* object) {
    if (!object) return Visibility::Missing;
    return object->ActiveInHierarchy() ? Visibility::Shown : Visibility::Hidden;
}

}  // namespace

ScriptResult RunScript(GameHost& host, const Script& script) {
    Player player(host);
    // The first line sees the scene as a player does: started and drawn once.
    host.StepFrames(1);
    auto find = [&](const std::string& name) { return host.Engine().Scenes().Find(name); };
    for (const ScriptLine& line : script.lines) {
        if (host.QuitRequested())
            return ScriptResult{2, Where(line) +
                                       ": the game has quit before this line; it and the lines after "
                                       "it were not run"};
        ScriptResult fail;
        auto missing = [&](const std::string& name) {
            return ScriptResult{2, Where(line) + ": there is no object named \"" + name + "\""};
        };
        // An object the player cannot touch: hidden, off the canvas or clipped by its mask.
        auto unreachable = [&](const std::string& name,
                               const engine::GameObject& o) -> std::optional<ScriptResult> {
            if (!o.ActiveInHierarchy())
                return ScriptResult{2, Where(line) + ": \"" + name + "\" is hidden and cannot be pressed"};
            if (std::string why = Player::OutOfReach(o); !why.empty())
                return ScriptResult{2, Where(line) + ": \"" + name + "\" " + why + " and cannot be pressed"};
            return std::nullopt;
        };
        const ScriptAction& a = line.action;
        if (auto* tap = std::get_if<TapAction>(&a)) {
            player.Tap(tap->x, tap->y);
        } else if (auto* d = std::get_if<DragPointsAction>(&a)) {
            player.Drag(d->x1, d->y1, d->x2, d->y2);
        } else if (auto* d2 = std::get_if<DragObjectsAction>(&a)) {
            auto* from = find(d2->from);
            if (!from) return missing(d2->from);
            auto* to = find(d2->to);
            if (!to) return missing(d2->to);
            if (auto fault = unreachable(d2->from, *from)) return *fault;
            // The drop point may be hidden until the drag begins (the trash zone), but a finger must reach
            // it.
            if (std::string why = Player::OutOfReach(*to); !why.empty())
                return ScriptResult{2,
                                    Where(line) + ": \"" + d2->to + "\" " + why + " and cannot be reached"};
            player.DragObjects(*from, *to);
        } else if (auto* p = std::get_if<PressAction>(&a)) {
            auto* obj = find(p->object);
            if (!obj) return missing(p->object);
            if (auto fault = unreachable(p->object, *obj)) return *fault;
            player.Press(*obj);
        } else if (auto* t = std::get_if<TypeAction>(&a)) {
            player.Type(t->text);
        } else if (auto* k = std::get_if<KeyAction>(&a)) {
            player.Key(k->name);
        } else if (auto* w = std::get_if<WaitAction>(&a)) {
            player.Wait(w->seconds);
        } else if (auto* s = std::get_if<ShotAction>(&a)) {
            auto status = host.Renderer().SaveScreenshot(s->file);
            if (!status) return ScriptResult{2, Where(line) + ": " + status.error};
        } else if (auto* ev = std::get_if<ExpectVisibilityAction>(&a)) {
            const Visibility found = VisibilityOf(find(ev->object));
            if (found != ev->expected)
                return ScriptResult{3, Where(line) + ": expected \"" + ev->object + "\" " +
                                           VisibilityName(ev->expected) + ", but it is " +
                                           VisibilityName(found)};
        } else if (auto* wu = std::get_if<WaitUntilAction>(&a)) {
            const auto limit =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitUntilLimit);
            while (VisibilityOf(find(wu->object)) != wu->expected && std::chrono::steady_clock::now() < limit)
                host.Step();
            const Visibility found = VisibilityOf(find(wu->object));
            if (found != wu->expected)
                return ScriptResult{3, Where(line) + ": \"" + wu->object + "\" is still " +
                                           VisibilityName(found) + " after " +
                                           std::to_string(static_cast<int>(kWaitUntilLimit)) + " s"};
        } else if (auto* et = std::get_if<ExpectTextAction>(&a)) {
            auto* obj = find(et->object);
            if (!obj)
                return ScriptResult{
                    3, Where(line) + ": expected \"" + et->object + "\" with a text, but it is missing"};
            std::string text;
            if (!ReadText(*obj, text))
                return ScriptResult{3, Where(line) + ": \"" + et->object + "\" has no text"};
            if (text != et->text)
                return ScriptResult{
                    3, Where(line) + ": expected text \"" + et->text + "\", found \"" + text + "\""};
        }
    }
    return {};
}

ScriptResult RunScriptFile(GameHost& host, const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return {2, "cannot read the script \"" + path + "\""};
    std::stringstream ss;
    ss << in.rdbuf();
    auto parsed = ParseScript(ss.str());
    if (auto* err = std::get_if<ScriptParseError>(&parsed))
        return {2, path + ": line " + std::to_string(err->line) + ": " + err->message};
    return RunScript(host, std::get<Script>(parsed));
}

}  // namespace boot
