/*
 * Renders the item art and lays it out on disk. WriteItems goes through the categories, sends the
 * parts of an item to Render and passes the picture on as a still PNG, as an animation through
 * WriteAnimation, or as a sprite collected for WriteSheet; the category's table follows once its
 * rows are gathered. First frames are also stored in pack.firstFrame, which Picture reads, so code
 * that looks pictures up has to run after WriteItems. A failed write clears a success flag that is
 * handed up to the caller.
 */
#include "Pack.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "items/ItemCode.h"

namespace assetgen {
namespace fs = std::filesystem;
using items::ItemCategory;

// Uses find rather than operator[], so an unknown name gives null and leaves no empty entry in the
// map.
SurfacePtr Pack::Picture(const std::string& name) const {
    auto it = firstFrame.find(name);
    return it == firstFrame.end() ? nullptr : it->second;
}

// Centres the canvas on the item's position, so art drawn in figure space lands inside its own
// picture: an item 100 wide at x 30 covers x from -20 to 80. art.draw must be set, because calling
// an empty std::function throws.
SurfacePtr Render(const ItemArt& art, char part, int frame) {
    const auto& r = art.row;
    Canvas c(r.iWidth, r.iHeight, art.local ? 0 : r.iXPosition, art.local ? 0 : r.iYPosition);
    art.draw(c.cr, part, frame);
    // Keep adds a reference before the canvas drops its own, so the picture outlives the canvas.
    return Keep(c.surface);
}

namespace {

std::string PartName(const ItemArt& art, char part) {
    if (part == 0) return art.row.sCode;
    return std::string(items::Code5(art.row.sCode)) + part;
}

bool WriteAnimation(const fs::path& out, const std::string& letter, const std::string& name,
                    const ItemArt& art, char part, Pack& pack) {
    nlohmann::ordered_json doc;
    doc["name"] = name;
    doc["fps"] = art.fps;
    doc["frames"] = nlohmann::ordered_json::array();
    bool ok = true;
    for (int k = 1; k <= art.frames; ++k) {
        // Names count frames from 1 while draw counts from 0. The number is a single character, a
        // digit up to frame 9.
        const std::string frame = items::FrameName(name, static_cast<char>('0' + k));
        auto s = Render(art, part, k - 1);
        if (k == 1) pack.firstFrame[name] = s;
        // The &= still calls WritePng after an earlier failure, so later frames are written
        // anyway; the JSON below needs them all to have succeeded.
        ok &= WritePng(s.get(), out / "ImagesAni" / letter / (frame + ".png"));
        doc["frames"].push_back(frame);
    }
    return ok && WriteText(out / "ImagesAni" / letter / (name + ".json"), doc.dump(2) + "\n");
}

}  // namespace

bool WriteSheet(const std::vector<std::pair<std::string, SurfacePtr>>& sprites, const fs::path& out,
                const std::string& path, const std::map<std::string, int>& borders) {
    // Shelf packing in the given order, 2 px apart, rows at most 1024 px wide.
    const int maxW = 1024, pad = 2;
    struct Place {
        int x, y, w, h;
    };
    std::vector<Place> places;
    int x = 0, y = 0, rowH = 0, width = 0;
    for (const auto& [name, s] : sprites) {
        const int w = cairo_image_surface_get_width(s.get()), h = cairo_image_surface_get_height(s.get());
        // Three sprites 500 wide land at x 0, 502 and, since 1004 + 500 passes 1024, at x 0 of the
        // next shelf. The x > 0 test keeps a sprite wider than the limit from leaving an empty
        // shelf; the sheet grows to its width instead.
        if (x > 0 && x + w > maxW) {
            x = 0;
            y += rowH + pad;
            rowH = 0;
        }
        places.push_back({x, y, w, h});
        x += w + pad;
        rowH = std::max(rowH, h);
        width = std::max(width, x - pad);
    }
    const int height = y + rowH;
    // An empty list gives a 1 x 1 sheet, as a zero-sized surface has no pixels to write.
    auto sheet = NewSurface(std::max(width, 1), std::max(height, 1));
    cairo_t* cr = cairo_create(sheet.get());
    nlohmann::ordered_json doc;
    doc["image"] = fs::path(path).filename().string() + ".png";
    doc["sprites"] = nlohmann::ordered_json::array();
    for (size_t i = 0; i < sprites.size(); ++i) {
        const auto& p = places[i];
        cairo_set_source_surface(cr, sprites[i].second.get(), p.x, p.y);
        cairo_paint(cr);
        nlohmann::ordered_json entry = {
            {"name", sprites[i].first}, {"x", p.x}, {"y", p.y}, {"w", p.w}, {"h", p.h}};
        if (auto b = borders.find(sprites[i].first); b != borders.end())
            entry["border"] = {b->second, b->second, b->second, b->second};
        doc["sprites"].push_back(entry);
    }
    cairo_destroy(cr);
    return WritePng(sheet.get(), out / (path + ".png")) &&
           WriteText(out / (path + ".json"), doc.dump(1) + "\n");
}

bool WriteItems(Pack& pack, const fs::path& out) {
    bool ok = true;
    for (const auto& cat : pack.categories) {
        const std::string letter(1, items::LetterOf(cat.category));
        const bool sheetKind = items::UsesSheet(cat.category);
        std::vector<std::pair<std::string, SurfacePtr>> sheet;
        items::PeloraData table;
        for (const auto& art : cat.items) {
            table.Llist.push_back(art.row);
            // The text row goes straight after its bubble, so bubble i sits at row 2i and its text
            // at 2i + 1.
            if (cat.category == ItemCategory::SpeechBubble) table.Llist.push_back(art.textRow);
            // The row is already in the table here, so colour rows are listed without an image.
            if (!art.draw) continue;
            std::vector<char> parts{0};
            if (cat.category == ItemCategory::HairFront || cat.category == ItemCategory::HairBack)
                parts.assign(art.parts.begin(), art.parts.end());  // the code itself is the "B" part
            else
                for (char p : art.parts) parts.push_back(p);
            for (char part : parts) {
                const std::string name = PartName(art, part);
                // Animated parts get their own files even in a sheet category, and do not join the
                // sheet.
                if (art.frames > 1) {
                    ok &= WriteAnimation(out, letter, name, art, part, pack);
                    continue;
                }
                auto s = Render(art, part, 0);
                pack.firstFrame[name] = s;
                if (sheetKind)
                    sheet.emplace_back(name, s);
                else if (cat.category == ItemCategory::Background)
                    ok &= WritePng(s.get(), out / (items::BackgroundPath(name) + ".png"));
                else
                    ok &= WritePng(s.get(), out / (items::StillPath(name) + ".png"));
            }
        }
        // Numbering waits until the rows are gathered, so iNumber equals the position in the
        // table, text rows included.
        for (size_t i = 0; i < table.Llist.size(); ++i) table.Llist[i].iNumber = static_cast<int32_t>(i);
        if (sheetKind) ok &= WriteSheet(sheet, out, items::SheetPath(cat.category));
        ok &= WriteText(out / (items::TablePath(cat.category) + ".json"), items::SerialisePeloraData(table));
    }
    return ok;
}

}  // namespace assetgen
