// The generator's model of the pack: item art per category, rendering, and writing files by resource path.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Paint.h"
#include "items/ItemCategory.h"
#include "items/PeloraData.h"

namespace assetgen {

// The generated picture of a code's part: 0 for the item itself, 'B'/'L'/'A' hair parts, 'C' pose line.
using DrawFn = std::function<void(cairo_t* cr, char part, int frame)>;

struct ItemArt {
    items::Contents row;  // code, size, collider, position
    int frames = 1;       // 1 still; more: animated (the code has "1" at position 4)
    double fps = 6;
    bool local = false;       // drawn around its own centre instead of in figure space
    std::string parts;        // hair "BL" or "BLA", pose with line "C", empty otherwise
    DrawFn draw;              // empty for colour rows
    items::Contents textRow;  // speech bubbles: the text row that follows the bubble
};

struct Category {
    items::ItemCategory category;
    std::vector<ItemArt> items;
};

// Builders, one per group of categories (each returns its categories in order).
std::vector<Category> FaceItems();     // A B C D
std::vector<Category> HairItems();     // E F
std::vector<Category> ClothesItems();  // G H I J K L
std::vector<Category> AccItems();      // M N O P Q
std::vector<Category> FreeItems();     // R S T U V
std::vector<Category> Palettes();      // W X Y Z

struct Pack {
    std::vector<Category> categories;              // 0 .. 25
    std::map<std::string, SurfacePtr> firstFrame;  // sprite name (code or part name) -> picture
    std::map<std::string, SurfacePtr> body;        // "skin", "girl", "boy"

    const Category& Of(items::ItemCategory c) const {
        return categories[static_cast<size_t>(items::Index(c))];
    }
    const items::Contents& Row(items::ItemCategory c, size_t i) const { return Of(c).items.at(i).row; }
    SurfacePtr Picture(const std::string& name) const;
};

// Renders one part of one frame of an item.
SurfacePtr Render(const ItemArt& art, char part, int frame);

// Draws every category, writes images, animations, sheets and tables under `out`; fills `pack`.
bool WriteItems(Pack& pack, const std::filesystem::path& out);

// A sheet: named pictures packed into one PNG plus the JSON list of their rectangles, in the given order.
// `borders` gives the nine-slice border (the same on every side, in pixels) of the pictures that are
// stretched as frames, by name.
bool WriteSheet(const std::vector<std::pair<std::string, SurfacePtr>>& sprites,
                const std::filesystem::path& out, const std::string& path,
                const std::map<std::string, int>& borders = {});

}  // namespace assetgen
