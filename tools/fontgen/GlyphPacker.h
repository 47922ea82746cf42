#pragma once
// Places glyph rectangles into one atlas in rows ("shelves"), tallest first.

#include <optional>
#include <vector>

namespace fontgen {

struct PackItem {
    int width = 0;   // pixels, without padding
    int height = 0;
    int x = 0;       // set by Pack: the top-left corner in the atlas, y down
    int y = 0;
};

struct PackResult {
    int width = 0;   // the atlas size: the given width, and the smallest power of two holding every row
    int height = 0;
};

// Sets x and y of every item. `padding` pixels stay free around each item and at the atlas edges.
// Nullopt when an item is wider than the atlas or the height would exceed `maxHeight`.
std::optional<PackResult> Pack(std::vector<PackItem>& items, int atlasWidth, int padding, int maxHeight);

}  // namespace fontgen
