#include "tools/fontgen/GlyphPacker.h"

#include <algorithm>
#include <numeric>

namespace fontgen {

std::optional<PackResult> Pack(std::vector<PackItem>& items, int atlasWidth, int padding, int maxHeight) {
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), size_t{0});
    // Tallest first, then widest, then input order: the same input always gives the same atlas.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (items[a].height != items[b].height) return items[a].height > items[b].height;
        return items[a].width > items[b].width;
    });

    int x = padding;
    int y = padding;
    int rowHeight = 0;
    for (size_t index : order) {
        PackItem& item = items[index];
        if (item.width + 2 * padding > atlasWidth) return std::nullopt;
        if (x + item.width + padding > atlasWidth) {
            y += rowHeight + padding;
            x = padding;
            rowHeight = 0;
        }
        item.x = x;
        item.y = y;
        x += item.width + padding;
        rowHeight = std::max(rowHeight, item.height);
    }
    const int used = y + rowHeight + padding;
    int height = 1;
    while (height < used) height *= 2;
    if (height > maxHeight) return std::nullopt;
    return PackResult{atlasWidth, height};
}

}  // namespace fontgen
