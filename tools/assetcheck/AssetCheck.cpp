/*
 * Goes through the resources an asset folder must hold and writes one line for each fault,
 * carrying on after a fault so that one run shows as much as possible. CheckAssets makes a
 * Checker, whose Run takes the layout tables first, then the two UI sheets, the tutorial pictures
 * and the audio. Each table row is led by its category and code to the sprite, animation, sheet or
 * colour checks, which all add to one report. Decoded pictures and sheets are kept for the whole
 * run, so a file shared by many rows is read once.
 */
#include "assetcheck/AssetCheck.h"

#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assetcheck/PackFiles.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/TextureData.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"
#include "items/PeloraData.h"
#include "items/UiSprites.h"

namespace assetcheck {
namespace fs = std::filesystem;
using items::ItemCategory;

namespace {

// Bounds of what the game can use: a menu of a thousand rows is no menu, an item four canvases wide no item,
// and an animation faster than the frame clock (60) twice over shows frames no one sees.
constexpr size_t kMaxTableRows = 1000;
constexpr int32_t kMaxItemSize = 4096;
constexpr double kMaxFramesPerSecond = 120;

class Checker {
public:
    explicit Checker(fs::path dir) : dir_(std::move(dir)) {}

    // Meant for one call per Checker. The final move takes the problem list away while the sheet
    // cache stays, so a second run would pass silently over sheets that had already failed.
    AssetReport Run() {
        for (const auto& info : items::AllCategories()) CheckTable(info.category);
        CheckSheetIndices("UI/UI", items::ui::kUiSpriteCount);
        CheckSheetIndices("UI/Body", items::ui::kBodySpriteCount);
        for (int page = 1; page <= kTutorialPages; ++page) Sprite(TutorialPath(page), "tutorial page");
        for (auto music : kMusic) Audio(music, "music");
        for (auto sound : kSounds) Audio(sound, "sound effect");
        return std::move(report_);
    }

private:
    // The file is given relative to the asset folder. For tutorial page 3 the line reads "missing
    // Tutorial/T3 (Tutorial/T3.png): tutorial page".
    void Missing(const std::string& path, const fs::path& file, const std::string& who) {
        report_.problems.push_back("missing " + path + " (" + file.lexically_relative(dir_).string() +
                                   "): " + who);
    }

    void Unusable(const std::string& path, const fs::path& file, const std::string& why,
                  const std::string& who) {
        report_.problems.push_back("unusable " + path + " (" + file.lexically_relative(dir_).string() +
                                   "): " + why + ": " + who);
    }

    // Decodes a picture as the game would; each file once.
    std::shared_ptr<engine::TextureData> Picture(const fs::path& file, std::string& why) {
        // Failures are cached as well, as an empty texture with its reason. A broken picture is
        // thus decoded once, but every row that needs it still gets its own line.
        auto it = pictures_.find(file);
        if (it == pictures_.end()) {
            Decoded decoded;
            decoded.texture = engine::LoadTextureFile(file, &decoded.why);
            it = pictures_.emplace(file, std::move(decoded)).first;
        }
        why = it->second.why;
        return it->second.texture;
    }

    // Counts requests, not files: a sprite named by two rows adds 2 to the resources. The file is
    // looked for before decoding, so that an absent picture is told apart from a damaged one.
    bool Sprite(const std::string& path, const std::string& who) {
        ++report_.resources;
        const auto file = SpriteFile(dir_, path);
        if (!fs::is_regular_file(file)) {
            Missing(path, file, who);
            return false;
        }
        std::string why;
        if (Picture(file, why)) return true;
        Unusable(path, file, why, who);
        return false;
    }

    bool Exists(const std::string& path) { return fs::is_regular_file(SpriteFile(dir_, path)); }

    void Audio(std::string_view path, const std::string& who) {
        ++report_.resources;
        const auto file = AudioFile(dir_, path);
        if (!fs::is_regular_file(file)) {
            Missing(std::string(path), file, who);
            return;
        }
        // An empty answer from Check means the clip can be used; any other text is the reason it
        // cannot.
        if (std::string why = engine::AudioClip::Check(file.string()); !why.empty())
            Unusable(std::string(path), file, why, who);
    }

    // An animation and every frame sprite it lists (frames live in the animation's folder).
    bool Animation(const std::string& path, const std::string& who) {
        // The animation counts as one resource and each frame adds another through Sprite, so an
        // animation of four frames adds 5.
        ++report_.resources;
        const auto file = JsonFile(dir_, path);
        if (!fs::is_regular_file(file)) {
            Missing(path, file, who);
            return false;
        }
        const auto frames = ReadAnimationFrames(dir_, path);
        if (!frames.error.empty()) {
            report_.problems.push_back("animation " + path + ": " + frames.error + ": " + who);
            return false;
        }
        const double fps = frames.framesPerSecond;
        // The finite test is needed because ReadAnimationFrames gives NaN for a rate that is not a
        // number, and NaN would slip through both comparisons. Exactly 120 is still accepted.
        if (!std::isfinite(fps) || fps <= 0 || fps > kMaxFramesPerSecond) {
            report_.problems.push_back("animation " + path + ": a frame rate of " + std::to_string(fps) +
                                       " (from above 0 to " + std::to_string(int(kMaxFramesPerSecond)) +
                                       " a second): " + who);
            return false;
        }
        bool ok = true;
        const std::string folder = FolderOf(path);
        // The &= calls Sprite for every frame even after one has failed, so all bad frames are
        // listed. A short-circuiting && would stop at the first.
        for (const auto& frame : frames.frames) ok &= Sprite(folder + "/" + frame, "frame of " + path);
        return ok;
    }

    void StillOrAnimation(const std::string& code, const std::string& stillPath, const std::string& animPath,
                          const std::string& who) {
        if (items::IsStill(code))
            Sprite(stillPath, who);
        else
            Animation(animPath, who);
    }

    // Loads a sheet on first use and keeps the result, failed or not, which is why a sheet's fault
    // is reported once however many sprites are asked of it. The returned reference stays valid
    // while other sheets are added, since a map does not move its elements.
    const SheetNames& Sheet(const std::string& path) {
        auto it = sheets_.find(path);
        if (it != sheets_.end()) return it->second;
        SheetNames names;
        // Both files are needed: the list gives the names and rectangles, and the picture is what
        // the rectangles are measured against.
        if (!fs::is_regular_file(SpriteFile(dir_, path)) || !fs::is_regular_file(JsonFile(dir_, path)))
            names.error = "sheet picture or rectangle list missing";
        else
            names = ReadSheetNames(dir_, path);
        if (!names.error.empty())
            report_.problems.push_back("missing sheet " + path + " (" + path + ".png, " + path +
                                       ".json): " + names.error);
        else
            CheckSheetRects(path, names);
        // Stored only after the checks, because CheckSheetRects may still set the error that
        // SheetSprite looks at.
        return sheets_.emplace(path, std::move(names)).first->second;
    }

    // The sheet's picture decodes, and every rectangle is a part of it.
    void CheckSheetRects(const std::string& path, SheetNames& names) {
        std::string why;
        const auto picture = Picture(SpriteFile(dir_, path), why);
        if (!picture) {
            Unusable(path, SpriteFile(dir_, path), why, "sheet picture");
            // Marks the whole sheet as failed, so that later lookups stay quiet instead of adding
            // a line for each sprite. A bad rectangle does not do this, and its name can still be
            // found.
            names.error = why;
            return;
        }
        const double w = picture->Width(), h = picture->Height();
        for (size_t i = 0; i < names.rects.size(); ++i) {
            const SheetRect& r = names.rects[i];
            // An edge may touch the border: in a picture 1024 wide, x 1000 with width 24 fits and
            // width 25 does not. A NaN makes its comparison false, so a value that is not a number
            // is reported too, as is a width or height of 0.
            const bool inside = r.x >= 0 && r.y >= 0 && r.width > 0 && r.height > 0 && r.x + r.width <= w &&
                                r.y + r.height <= h;
            if (inside) continue;
            report_.problems.push_back("sheet " + path + " sprite \"" + names.names[i] +
                                       "\": its rectangle " + Rect(r) + " is not inside the " +
                                       std::to_string(int(w)) + " × " + std::to_string(int(h)) + " picture");
        }
    }

    static std::string Rect(const SheetRect& r) {
        // Converting NaN or infinity to an integer is undefined in C++, so such values print as
        // "?". Fractions are cut off in the message only, not in the check.
        auto n = [](double v) { return std::isfinite(v) ? std::to_string(static_cast<long long>(v)) : "?"; };
        return "(" + n(r.x) + ", " + n(r.y) + ", " + n(r.width) + " × " + n(r.height) + ")";
    }

    void SheetSprite(const std::string& sheetPath, const std::string& name, const std::string& who) {
        ++report_.resources;
        const auto& sheet = Sheet(sheetPath);
        if (!sheet.error.empty()) return;  // reported once for the whole sheet
        for (const auto& n : sheet.names)
            if (n == name) return;
        report_.problems.push_back("missing " + sheetPath + " sprite \"" + name + "\": " + who);
    }

    // Sheet sprites are asked for by index, from 0 to count - 1, and each index is turned into the
    // name that the sheet must list.
    void CheckSheetIndices(const std::string& sheetPath, int count) {
        for (int i = 0; i < count; ++i)
            SheetSprite(sheetPath, items::ui::SpriteName(i), "sheet index " + std::to_string(i));
    }

    void Colour(const std::string& text, const std::string& who) {
        const auto parsed = items::ParseHtmlColour(text);
        if (!parsed.Ok()) report_.problems.push_back("bad colour " + who + ": " + parsed.error);
    }

    // A table that cannot be opened or parsed gives one line and none of its rows are checked. It
    // counts as a resource looked for, but only a parsed table counts in the tables total.
    void CheckTable(ItemCategory c) {
        const std::string path = items::TablePath(c);
        const auto file = JsonFile(dir_, path);
        ++report_.resources;
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            Missing(path, file, "layout table");
            return;
        }
        std::stringstream ss;
        ss << in.rdbuf();
        // The relative name is passed in so that the parser's messages name the file within the
        // asset folder.
        const auto parsed = items::ParsePeloraData(ss.str(), file.lexically_relative(dir_).string());
        if (!parsed.Ok()) {
            report_.problems.push_back("table " + parsed.error->Text());
            return;
        }
        ++report_.tables;
        const auto& rows = parsed.table.Llist;
        if (rows.empty()) report_.problems.push_back("table " + path + " has no rows");
        // A table over the limit is left here, before its rows could flood the report. Exactly
        // 1000 rows are still checked, and an empty table simply goes on to a loop that does
        // nothing.
        if (rows.size() > kMaxTableRows) {
            report_.problems.push_back("table " + path + " has " + std::to_string(rows.size()) +
                                       " rows, more than a menu shows (" + std::to_string(kMaxTableRows) +
                                       ")");
            return;
        }
        for (size_t i = 0; i < rows.size(); ++i) {
            ++report_.codes;
            const std::string who = path + " row " + std::to_string(i) + " \"" + rows[i].sCode + "\"";
            // Both checks run on every row, so a bad size does not hide a missing picture.
            CheckSizes(c, rows[i], who);
            CheckRow(c, rows[i].sCode, i, who);
        }
    }

    // Sizes in layout units: an item is drawn and a collider reaches no farther than a few canvases.
    void CheckSizes(ItemCategory c, const items::Contents& row, const std::string& who) {
        const bool drawn = !items::IsColourMenu(c);
        // Both ends are inclusive: 4096 passes and 4097 does not. A width of 0 is a fault for an
        // item that is drawn but not for a colour menu, and a collider may always be 0.
        auto bad = [&](int32_t v, bool mustShow) { return v < (mustShow ? 1 : 0) || v > kMaxItemSize; };
        if (bad(row.iWidth, drawn) || bad(row.iHeight, drawn) || bad(row.iWidthCollider, false) ||
            bad(row.iHeightCollider, false))
            report_.problems.push_back(
                "sizes " + std::to_string(row.iWidth) + " × " + std::to_string(row.iHeight) + " (collider " +
                std::to_string(row.iWidthCollider) + " × " + std::to_string(row.iHeightCollider) +
                ") outside " + (drawn ? "1" : "0") + " to " + std::to_string(kMaxItemSize) + ": " + who);
    }

    // The order of the cases matters. Backgrounds, colour menus and bubble text rows hold paths or
    // colours rather than item codes, so they have to return before the category test. After it,
    // hair and sheet items return before the general still-or-animation rule.
    void CheckRow(ItemCategory c, const std::string& code, size_t row, const std::string& who) {
        if (c == ItemCategory::Background) {
            if (!code.empty() && code[0] == '#')
                Colour(code, who);
            else
                Sprite(items::BackgroundPath(code), who);
            return;
        }
        if (items::IsColourMenu(c)) {
            if (c != ItemCategory::ColorHairBack) Colour(code, who);  // Z is loaded but never read
            return;
        }
        // Rows count from 0, so rows 1, 3, 5 are colours, while rows 0, 2, 4 go on to be checked
        // as bubble pictures.
        if (c == ItemCategory::SpeechBubble && row % 2 == 1) {
            Colour(code, who);  // the bubble's text row carries its text colour
            return;
        }
        // Both pants tables dress the one pants object; their codes belong to either.
        const bool pants = items::InfoOf(c).slot == items::FigurePart::Pants;
        // Stops here on a mismatch, so a misplaced code gives one line and no further ones about
        // its resources.
        if (items::CategoryOfCode(code) != c && !pants) {
            report_.problems.push_back("code of another category: " + who);
            return;
        }
        if (c == ItemCategory::HairFront || c == ItemCategory::HairBack) {
            if (items::VariantAt(code) != 'B')
                report_.problems.push_back("hair code not ending in \"B\": " + who);
            // Both parts are required, and each is checked even when the other fails. A wrong last
            // letter, reported above, does not stop this either.
            for (char part : {'B', 'L'}) {
                const std::string p = items::HairPartPath(code, part);
                items::IsStill(code) ? (void)Sprite(p, who) : (void)Animation(p, who);
            }
            // The accessory part is optional; when an animated one exists its frames must too.
            const std::string acc = items::HairPartPath(code, 'A');
            // The list file alone decides whether the part exists. Once it is there, a missing
            // frame or a bad rate is a fault like any other.
            if (!items::IsStill(code) && fs::is_regular_file(JsonFile(dir_, acc))) Animation(acc, who);
            return;
        }
        if (items::UsesSheet(c)) {
            // A still item is a named part of the category's common sheet, whereas an animated one
            // has its own list and frame files.
            if (items::IsStill(code))
                SheetSprite(items::SheetPath(c), code, who);
            else
                Animation(items::AnimationPath(code), who);
            return;
        }
        StillOrAnimation(code, items::StillPath(code), items::AnimationPath(code), who);
        // Such a pose needs a second resource, its line drawing, which is still or animated just
        // as the pose is.
        if (c == ItemCategory::Pose && !items::PoseKeepsOwnColours(code)) {
            const std::string line = items::PoseLinePath(code);
            items::IsStill(code) ? (void)Sprite(line, who) : (void)Animation(line, who);
        }
    }

    // The outcome of one decoding: a texture, or none and the reason why.
    struct Decoded {
        std::shared_ptr<engine::TextureData> texture;
        std::string why;
    };

    fs::path dir_;
    AssetReport report_;
    std::map<std::string, SheetNames> sheets_;
    // Keyed by file, so a sheet picture and a plain sprite that name the same file share one
    // decoding. The textures stay in memory until the Checker goes.
    std::map<fs::path, Decoded> pictures_;
};

}  // namespace

std::string AssetReport::Summary() const {
    // For example "20 tables, 300 rows, 900 resources checked: nothing missing", or "4 problems"
    // at the end when the list holds four lines.
    std::string s = std::to_string(tables) + " tables, " + std::to_string(codes) + " rows, " +
                    std::to_string(resources) + " resources checked: ";
    s += problems.empty() ? std::string("nothing missing") : std::to_string(problems.size()) + " problems";
    return s;
}

AssetReport CheckAssets(const fs::path& assetDir) {
    return Checker(assetDir).Run();
}

}  // namespace assetcheck
