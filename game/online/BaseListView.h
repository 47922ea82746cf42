#pragma once
// The paged tables of the account screens. BaseListView is the base every table view shares (its
// three operations do nothing there); PagedListView adds the paging: a GUIBase_List of N lines shows
// the entries from m_FirstVisibleIndex on, lines past the last entry hidden, and the screen's
// previous and next buttons (taken over by whichever view is shown) turn the page by N. The lines
// are refilled only in the update after something asked for it (a show, a page turn, a change).
//
// An entry list that shrinks under a shown page is not followed: a page past the end shows no line
// and keeps the previous-page button enabled, so the player can step back.

#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class GUIBase_Button;
class GUIBase_Layout;
class GUIBase_List;
class GUIBase_Widget;

class BaseListView : public Component {
public:
    virtual void GUIView_Hide() {}
    virtual void GUIView_Show() {}
    virtual void GUIView_Update() {}
};

class PagedListView : public BaseListView {
public:
    // The layout shown and hidden with the view, and the screen's paging buttons.
    void SetView(GUIBase_Layout* view, GUIBase_Button* prevButton, GUIBase_Button* nextButton);
    // One line object per line of the list; a list without lines logs and makes none.
    void InitGuiLines(GUIBase_List& list);

    void GUIView_Show() override;
    void GUIView_Hide() override;
    void GUIView_Update() override;

    void NextPage();
    void PrevPage();
    // The entries changed: the lines are refilled at the next update.
    void SetUpdateNeeded() { isUpdateNeccesary = true; }

    int firstVisibleIndex() const { return m_FirstVisibleIndex; }
    int lineCount() const { return static_cast<int>(m_LineWidgets.size()); }
    GUIBase_Widget* LineWidget(int line) const;

protected:
    // Entries of the table now.
    virtual int EntryCount() const = 0;
    // Called once per line by InitGuiLines, in line order, with the line's widget.
    virtual void MakeLine(GUIBase_Widget& lineWidget) = 0;
    // Fills line `line` from entry `entry` (< EntryCount()).
    virtual void FillLine(int line, int entry) = 0;
    // Before the lines are filled (a view that rebuilds its entries does it here).
    virtual void BeforeRefill() {}

    Ref<GUIBase_Layout> m_View;
    Ref<GUIBase_Button> m_PrevButton, m_NextButton;
    int m_FirstVisibleIndex = 0;
    bool isUpdateNeccesary = false;

private:
    void Refill();

    std::vector<Ref<GUIBase_Widget>> m_LineWidgets;
};

}  // namespace game
