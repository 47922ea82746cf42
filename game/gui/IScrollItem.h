#pragma once
// A tile of an own-GUI item scroller (GuiScroller): the scroller shows, hides and refreshes it.

namespace game {

class IScrollItem {
public:
    virtual ~IScrollItem() = default;
    virtual void Hide() = 0;
    virtual void Show() = 0;
    // Brings the tile's texts and pictures up to date with its item.
    virtual void UpdateItemInfo() = 0;
};

}  // namespace game
