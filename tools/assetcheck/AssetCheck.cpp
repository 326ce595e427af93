#include "assetcheck/AssetCheck.h"

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "assetcheck/PackFiles.h"
#include "items/HtmlColour.h"
#include "items/ItemCode.h"
#include "items/PeloraData.h"
#include "items/UiSprites.h"

namespace assetcheck {
namespace fs = std::filesystem;
using items::ItemCategory;

namespace {

class Checker {
public:
    explicit Checker(fs::path dir) : dir_(std::move(dir)) {}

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
    void Missing(const std::string& path, const fs::path& file, const std::string& who) {
        report_.problems.push_back("missing " + path + " (" + file.lexically_relative(dir_).string() +
                                   "): " + who);
    }

    bool Sprite(const std::string& path, const std::string& who) {
        ++report_.resources;
        const auto file = SpriteFile(dir_, path);
        if (fs::is_regular_file(file)) return true;
        Missing(path, file, who);
        return false;
    }

    bool Exists(const std::string& path) { return fs::is_regular_file(SpriteFile(dir_, path)); }

    void Audio(std::string_view path, const std::string& who) {
        ++report_.resources;
        const auto file = AudioFile(dir_, path);
        if (!fs::is_regular_file(file)) Missing(std::string(path), file, who);
    }

    // An animation and every frame sprite it lists (frames live in the animation's folder).
    bool Animation(const std::string& path, const std::string& who) {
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
        bool ok = true;
        const std::string folder = FolderOf(path);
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

    const SheetNames& Sheet(const std::string& path) {
        auto it = sheets_.find(path);
        if (it != sheets_.end()) return it->second;
        SheetNames names;
        if (!fs::is_regular_file(SpriteFile(dir_, path)) || !fs::is_regular_file(JsonFile(dir_, path)))
            names.error = "sheet picture or rectangle list missing";
        else
            names = ReadSheetNames(dir_, path);
        if (!names.error.empty())
            report_.problems.push_back("missing sheet " + path + " (" + path + ".png, " + path +
                                       ".json): " + names.error);
        return sheets_.emplace(path, std::move(names)).first->second;
    }

    void SheetSprite(const std::string& sheetPath, const std::string& name, const std::string& who) {
        ++report_.resources;
        const auto& sheet = Sheet(sheetPath);
        if (!sheet.error.empty()) return;  // reported once for the whole sheet
        for (const auto& n : sheet.names)
            if (n == name) return;
        report_.problems.push_back("missing " + sheetPath + " sprite \"" + name + "\": " + who);
    }

    void CheckSheetIndices(const std::string& sheetPath, int count) {
        for (int i = 0; i < count; ++i)
            SheetSprite(sheetPath, items::ui::SpriteName(i), "sheet index " + std::to_string(i));
    }

    void Colour(const std::string& text, const std::string& who) {
        const auto parsed = items::ParseHtmlColour(text);
        if (!parsed.Ok()) report_.problems.push_back("bad colour " + who + ": " + parsed.error);
    }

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
        const auto parsed = items::ParsePeloraData(ss.str(), file.lexically_relative(dir_).string());
        if (!parsed.Ok()) {
            report_.problems.push_back("table " + parsed.error->Text());
            return;
        }
        ++report_.tables;
        const auto& rows = parsed.table.Llist;
        if (rows.empty()) report_.problems.push_back("table " + path + " has no rows");
        for (size_t i = 0; i < rows.size(); ++i) {
            ++report_.codes;
            CheckRow(c, rows[i].sCode, i, path + " row " + std::to_string(i) + " \"" + rows[i].sCode + "\"");
        }
    }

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
        if (c == ItemCategory::SpeechBubble && row % 2 == 1) {
            Colour(code, who);  // the bubble's text row carries its text colour
            return;
        }
        // Both pants tables dress the one pants object; their codes belong to either.
        const bool pants = items::InfoOf(c).slot == items::FigurePart::Pants;
        if (items::CategoryOfCode(code) != c && !pants) {
            report_.problems.push_back("code of another category: " + who);
            return;
        }
        if (c == ItemCategory::HairFront || c == ItemCategory::HairBack) {
            if (items::VariantAt(code) != 'B')
                report_.problems.push_back("hair code not ending in \"B\": " + who);
            for (char part : {'B', 'L'}) {
                const std::string p = items::HairPartPath(code, part);
                items::IsStill(code) ? (void)Sprite(p, who) : (void)Animation(p, who);
            }
            // The accessory part is optional; when an animated one exists its frames must too.
            const std::string acc = items::HairPartPath(code, 'A');
            if (!items::IsStill(code) && fs::is_regular_file(JsonFile(dir_, acc))) Animation(acc, who);
            return;
        }
        if (items::UsesSheet(c)) {
            if (items::IsStill(code))
                SheetSprite(items::SheetPath(c), code, who);
            else
                Animation(items::AnimationPath(code), who);
            return;
        }
        StillOrAnimation(code, items::StillPath(code), items::AnimationPath(code), who);
        if (c == ItemCategory::Pose && !items::PoseKeepsOwnColours(code)) {
            const std::string line = items::PoseLinePath(code);
            items::IsStill(code) ? (void)Sprite(line, who) : (void)Animation(line, who);
        }
    }

    fs::path dir_;
    AssetReport report_;
    std::map<std::string, SheetNames> sheets_;
};

}  // namespace

std::string AssetReport::Summary() const {
    std::string s = std::to_string(tables) + " tables, " + std::to_string(codes) + " rows, " +
                    std::to_string(resources) + " resources checked: ";
    s += problems.empty() ? std::string("nothing missing") : std::to_string(problems.size()) + " problems";
    return s;
}

AssetReport CheckAssets(const fs::path& assetDir) {
    return Checker(assetDir).Run();
}

}  // namespace assetcheck
