/*
 * Replays a parsed script against a running game and reports the first line that fails.
 * RunScriptFile reads and parses the file, then RunScript carries out the lines in order: gestures
 * go through one Player, objects are looked up by name in the scenes, and pictures are cut from
 * the last frame drawn. A result of 2 means that a line could not be carried out or the script not
 * read, 3 that an expectation was not met. Nothing is undone after a failure, and the remaining
 * lines do not run.
 */
#include "boot/ScriptRunner.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "boot/GameHost.h"
#include "boot/Player.h"
#include "engine/core/Scene.h"
#include "engine/render/Graphic.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureData.h"
#include "engine/ui/InputField.h"

namespace boot {
namespace {

std::string Where(const ScriptLine& line) {
    return "line " + std::to_string(line.number) + " (" + line.source + ")";
}

// The text a player reads on an object: a text field's text, else its own text, else a text below it.
bool ReadText(const engine::GameObject& object, std::string& out) {
    // The field comes first because a text found below it need not be what the field holds.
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

// A null pointer is a valid argument and means Missing, so the result of find can be passed
// straight in.
Visibility VisibilityOf(const engine::GameObject* object) {
    if (!object) return Visibility::Missing;
    return object->ActiveInHierarchy() ? Visibility::Shown : Visibility::Hidden;
}

// A rectangle of the canvas in pixels from the top-left.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

// The rectangle around objects as a shot takes it: a margin of 16 pixels, then grown about its centre to
// the shape (width / height) where one is given, as far as the canvas allows, and moved inside the canvas.
PixelRect ShotFrame(const engine::Rect& around, float shape) {
    constexpr float kMargin = 16;
    const float cw = engine::Renderer::CanvasWidth, ch = engine::Renderer::CanvasHeight;
    // Cut to the canvas before the shape is applied. The clamp further down relies on w and h
    // never exceeding the canvas, as its upper bounds would otherwise be negative.
    float w = std::min(around.w + 2 * kMargin, cw), h = std::min(around.h + 2 * kMargin, ch);
    if (shape > 0) {
        // Only the side that is too short grows, so the objects stay inside. On a canvas with
        // room, 100 x 100 becomes 132 x 132 with the margin, and the shape 1.5 widens it to 198 x
        // 132; 300 x 100 becomes 332 x 132 and grows in height to about 221. Where the canvas
        // stops the growth, the picture falls short of the shape.
        if (w / h < shape)
            w = std::min(h * shape, cw);
        else
            h = std::min(w / shape, ch);
    }
    // From world coordinates, with the origin at the canvas centre and y upwards, to pixels from
    // the top-left with y downwards.
    const float cx = around.x + around.w / 2 + cw / 2, cy = ch / 2 - (around.y + around.h / 2);
    // Near an edge the frame is shifted rather than cut, so it keeps its size and the objects are
    // no longer in its middle.
    const float left = std::clamp(cx - w / 2, 0.0f, cw - w), top = std::clamp(cy - h / 2, 0.0f, ch - h);
    return {static_cast<int>(std::lround(left)), static_cast<int>(std::lround(top)),
            static_cast<int>(std::lround(w)), static_cast<int>(std::lround(h))};
}

// Saves the part of the last frame inside `rect` (clipped to the canvas) as a PNG file.
engine::RenderStatus SaveCrop(engine::Renderer& renderer, const std::string& file, PixelRect rect) {
    // x1 and y1 are exclusive. A rectangle at x = -10 with width 50 gives x0 = 0 and x1 = 40: the
    // picture is 40 pixels wide, not padded to 50.
    const int x0 = std::max(rect.x, 0), y0 = std::max(rect.y, 0);
    const int x1 = std::min(rect.x + rect.w, engine::Renderer::CanvasWidth);
    const int y1 = std::min(rect.y + rect.h, engine::Renderer::CanvasHeight);
    if (x1 <= x0 || y1 <= y0) return engine::RenderStatus::Fail("the rectangle lies outside the canvas");
    std::vector<uint8_t> frame;
    if (!renderer.ReadPixels(renderer.Frame(), frame))
        return engine::RenderStatus::Fail("cannot read the frame back");
    const int w = x1 - x0, h = y1 - y0;
    std::vector<uint8_t> crop(static_cast<size_t>(w) * h * 4);
    // Copies row by row, four bytes to a pixel; the source rows are a whole canvas wide, the rows
    // of the crop only w.
    for (int y = 0; y < h; ++y)
        std::copy_n(&frame[(static_cast<size_t>(y0 + y) * engine::Renderer::CanvasWidth + x0) * 4], w * 4,
                    &crop[static_cast<size_t>(y) * w * 4]);
    std::error_code ec;
    const std::filesystem::path path(file);
    // A bare file name has no parent and needs no folder. An error in ec is not reported here; if
    // the folder is missing after all, saving the file fails and gives the reason.
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
    std::string error;
    if (!engine::SavePngFile(path, crop.data(), w, h, &error)) return engine::RenderStatus::Fail(error);
    return {};
}

}  // namespace

ScriptResult RunScript(GameHost& host, const Script& script) {
    // One player for the whole script, so a pointer pressed by a hold line is still down on the
    // lines after it.
    Player player(host);
    // The first line sees the scene as a player does: started and drawn once.
    host.StepFrames(1);
    // Looks the name up afresh at every use. Frames run between the lines and can replace the
    // scene, so a pointer from an earlier line must not be kept.
    auto find = [&](const std::string& name) { return host.Engine().Scenes().Find(name); };
    for (const ScriptLine& line : script.lines) {
        // After a scene change at the end of a frame the player still sees the old scene: the new one
        // starts (hiding what starts hidden) and is drawn in the next frame.
        if (!host.QuitRequested() && !host.ActiveSceneDrawn()) host.Step();
        // Tested before each line and not after the last one, so a script whose final line quits
        // the game still succeeds.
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
            // Only the start of the drag has to be visible as well as within reach, because that
            // is where the finger goes down.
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
        } else if (auto* h = std::get_if<HoldAction>(&a)) {
            engine::Vec2 at{h->x, h->y};
            // Without an object name the numbers from the line are used as they are, with no check
            // of what lies there.
            if (!h->object.empty()) {
                auto* obj = find(h->object);
                if (!obj) return missing(h->object);
                if (auto fault = unreachable(h->object, *obj)) return *fault;
                at = Player::ScreenCentre(*obj);
            }
            player.Hold(at.x, at.y);
        } else if (auto* m = std::get_if<MoveAction>(&a)) {
            // MoveTo would send pointer moves without a press and Release would silently do
            // nothing, so the missing hold is reported here and in the release branch.
            if (!player.Holding())
                return ScriptResult{2, Where(line) + ": move needs the pointer held (hold first)"};
            engine::Vec2 to{m->x, m->y};
            if (!m->object.empty()) {
                auto* obj = find(m->object);
                if (!obj) return missing(m->object);
                // The place may be hidden until the drag begins (the trash zone), but a finger must reach it.
                if (std::string why = Player::OutOfReach(*obj); !why.empty())
                    return ScriptResult{
                        2, Where(line) + ": \"" + m->object + "\" " + why + " and cannot be reached"};
                to = Player::ScreenCentre(*obj);
            }
            player.MoveTo(to.x, to.y);
        } else if (std::get_if<ReleaseAction>(&a)) {
            if (!player.Holding())
                return ScriptResult{2, Where(line) + ": release needs the pointer held (hold first)"};
            player.Release();
        } else if (auto* t = std::get_if<TypeAction>(&a)) {
            player.Type(t->text);
        } else if (auto* k = std::get_if<KeyAction>(&a)) {
            player.Key(k->name);
        } else if (auto* w = std::get_if<WaitAction>(&a)) {
            player.Wait(w->seconds);
        } else if (auto* s = std::get_if<ShotAction>(&a)) {
            engine::RenderStatus status;
            if (s->rect) {
                const auto& r = *s->rect;
                // The casts drop fractions: 10.9 becomes 10. Parts outside the canvas are cut off
                // by SaveCrop.
                status = SaveCrop(host.Renderer(), s->file,
                                  {static_cast<int>(r[0]), static_cast<int>(r[1]), static_cast<int>(r[2]),
                                   static_cast<int>(r[3])});
            } else if (!s->objects.empty()) {
                // Around the named objects, which must be on screen.
                engine::Rect around;
                // Grows one rectangle over all the named objects. The first is taken as it is,
                // since joining it to the empty start value would pull the origin into the
                // picture.
                for (size_t k = 0; k < s->objects.size(); ++k) {
                    auto* obj = find(s->objects[k]);
                    if (!obj) return missing(s->objects[k]);
                    if (!obj->ActiveInHierarchy())
                        return ScriptResult{2, Where(line) + ": \"" + s->objects[k] + "\" is hidden"};
                    const engine::Rect r = obj->WorldRect();
                    if (k == 0) {
                        around = r;
                    } else {
                        // Opposite corners are compared, not widths: spans 0 to 10 and 30 to 50
                        // join to x = 0 with width 50, gap included.
                        const float x0 = std::min(around.x, r.x), y0 = std::min(around.y, r.y);
                        const float x1 = std::max(around.x + around.w, r.x + r.w),
                                    y1 = std::max(around.y + around.h, r.y + r.h);
                        around = {x0, y0, x1 - x0, y1 - y0};
                    }
                }
                status = SaveCrop(host.Renderer(), s->file, ShotFrame(around, s->shape));
            } else {
                status = host.Renderer().SaveScreenshot(s->file);
            }
            if (!status) return ScriptResult{2, Where(line) + ": " + status.error};
        } else if (auto* ev = std::get_if<ExpectVisibilityAction>(&a)) {
            // A missing object is no error here, because "missing" is one of the states a script
            // may expect.
            const Visibility found = VisibilityOf(find(ev->object));
            if (found != ev->expected)
                return ScriptResult{3, Where(line) + ": expected \"" + ev->object + "\" " +
                                           VisibilityName(ev->expected) + ", but it is " +
                                           VisibilityName(found)};
        } else if (auto* wu = std::get_if<WaitUntilAction>(&a)) {
            // Measured on the steady clock, so a change of the system time neither shortens nor
            // lengthens the wait. The limit is real time, while the frames advance the game by
            // their own clock.
            const auto limit =
                std::chrono::steady_clock::now() + std::chrono::duration<double>(kWaitUntilLimit);
            // The object is looked up again after each frame, as a frame may create or destroy it.
            // A scene that has not been drawn yet does not count, because its objects may still
            // change state when it starts. If the state already holds, no frame is run.
            while ((!host.ActiveSceneDrawn() || VisibilityOf(find(wu->object)) != wu->expected) &&
                   std::chrono::steady_clock::now() < limit)
                host.Step();
            // The loop ends on success or on the time limit; looking once more tells which, and a
            // state reached in the last frame still counts.
            const Visibility found = VisibilityOf(find(wu->object));
            if (found != wu->expected)
                return ScriptResult{3, Where(line) + ": \"" + wu->object + "\" is still " +
                                           VisibilityName(found) + " after " +
                                           std::to_string(static_cast<int>(kWaitUntilLimit)) + " s"};
        } else if (auto* et = std::get_if<ExpectTextAction>(&a)) {
            // A missing object gives 3 here, not the 2 of the gestures: the line is an
            // expectation, and it was not met. Visibility is not tested, so a script that cares
            // about it adds an "expect OBJECT shown" line.
            auto* obj = find(et->object);
            if (!obj)
                return ScriptResult{
                    3, Where(line) + ": expected \"" + et->object + "\" with a text, but it is missing"};
            std::string text;
            if (!ReadText(*obj, text))
                return ScriptResult{3, Where(line) + ": \"" + et->object + "\" has no text"};
            // The whole text must match exactly, including case, spaces and line breaks.
            if (text != et->text)
                return ScriptResult{
                    3, Where(line) + ": expected text \"" + et->text + "\", found \"" + text + "\""};
        }
    }
    return {};
}

ScriptResult RunScriptFile(GameHost& host, const std::string& path) {
    std::error_code error;
    // Some systems let a folder be opened like a file and fail only on reading, so it is caught
    // first with a clearer message. For a path that does not exist this is false, and the open
    // below reports it.
    if (std::filesystem::is_directory(path, error))
        return {2, "the script \"" + path + "\" is a folder, not a file of actions"};
    std::ifstream in(path, std::ios::binary);
    if (!in) return {2, "cannot read the script \"" + path + "\""};
    std::stringstream ss;
    // An empty file sets the fail bit of ss but leaves its text empty; it parses to a script
    // without lines, and RunScript then runs just its first frame.
    ss << in.rdbuf();
    if (in.bad()) return {2, "cannot read the script \"" + path + "\""};
    auto parsed = ParseScript(ss.str());
    // The whole file is parsed before RunScript starts, so a mistake on the last line is reported
    // before any action has touched the game.
    if (auto* err = std::get_if<ScriptParseError>(&parsed))
        return {2, path + ": line " + std::to_string(err->line) + ": " + err->message};
    return RunScript(host, std::get<Script>(parsed));
}

}  // namespace boot
