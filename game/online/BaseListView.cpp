/*
 * Shows a long entry list page by page in a fixed set of line widgets. SetView and InitGuiLines
 * come first; showing the view hooks up the paging buttons, whose handlers move
 * m_FirstVisibleIndex and raise the update flag. GUIView_Update then refills the lines through the
 * derived class's EntryCount and FillLine.
 */
#include "game/online/BaseListView.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_List.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/QVGuiManager.h"

namespace game {

void PagedListView::SetView(GUIBase_Layout* view, GUIBase_Button* prevButton, GUIBase_Button* nextButton) {
    m_View = view;
    m_PrevButton = prevButton;
    m_NextButton = nextButton;
}

void PagedListView::InitGuiLines(GUIBase_List& list) {
    m_LineWidgets.clear();
    if (list.numOfLines() <= 0) {
        PlatformLog::Error("inParent.numOfLines = " + std::to_string(list.numOfLines()));
        return;
    }
    for (int i = 0; i < list.numOfLines(); ++i) {
        GUIBase_Widget* line = list.GetWidgetOnLine(i);
        if (line == nullptr) continue;
        m_LineWidgets.emplace_back(line);
        MakeLine(*line);
    }
}

GUIBase_Widget* PagedListView::LineWidget(int line) const {
    return line >= 0 && line < lineCount() ? m_LineWidgets[static_cast<size_t>(line)].Get() : nullptr;
}

void PagedListView::GUIView_Show() {
    isUpdateNeccesary = true;
    const Ref<PagedListView> self = this;
    // Acts on a release over the button only, as every button of the menu screens.
    if (GUIBase_Button* prev = m_PrevButton.Get())
        prev->RegisterReleaseDelegate2([self](GUIBase_Widget* w) {
            const auto* b = w != nullptr ? w->Owner().GetComponent<GUIBase_Button>() : nullptr;
            // A widget without a button component cannot tell where the release happened, so it
            // counts as inside.
            if (PagedListView* view = self.Get(); view != nullptr && (b == nullptr || b->IsReleaseInside()))
                view->PrevPage();
        });
    if (GUIBase_Button* next = m_NextButton.Get())
        next->RegisterReleaseDelegate2([self](GUIBase_Widget* w) {
            const auto* b = w != nullptr ? w->Owner().GetComponent<GUIBase_Button>() : nullptr;
            if (PagedListView* view = self.Get(); view != nullptr && (b == nullptr || b->IsReleaseInside()))
                view->NextPage();
        });
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_View.Get(), true);
}

void PagedListView::GUIView_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_View.Get(), false);
}

void PagedListView::GUIView_Update() {
    if (!isUpdateNeccesary) return;
    Refill();
    isUpdateNeccesary = false;
}

void PagedListView::Refill() {
    // Must precede EntryCount, since a view may rebuild its entries here and change their number.
    BeforeRefill();
    const int count = EntryCount();
    for (int i = 0; i < lineCount(); ++i) {
        GUIBase_Widget* line = m_LineWidgets[static_cast<size_t>(i)].Get();
        if (line == nullptr) continue;
        const int entry = m_FirstVisibleIndex + i;
        if (entry < count) {
            line->Show(true, true);
            FillLine(i, entry);
        } else {
            line->Show(false, true);
        }
    }
    // With 25 entries on 10 lines, the page from 20 disables the next button because 20 + 10
    // reaches 25. An empty table at index 0 disables both.
    if (GUIBase_Button* prev = m_PrevButton.Get()) prev->SetDisabled(m_FirstVisibleIndex == 0);
    if (GUIBase_Button* next = m_NextButton.Get()) next->SetDisabled(m_FirstVisibleIndex + lineCount() >= count);
}

// The index moves by whole pages, so it stays a multiple of the line count. Without lines it
// returns early, which also avoids a modulo by zero.
void PagedListView::NextPage() {
    isUpdateNeccesary = true;
    const int lines = lineCount();
    if (lines == 0) return;
    const int count = EntryCount();
    m_FirstVisibleIndex += lines;
    if (m_FirstVisibleIndex % lines == 0 && m_FirstVisibleIndex < count) return;
    // Integer division rounds down to a page start: for 25 entries and 10 lines, 24 / 10 * 10
    // gives 20.
    m_FirstVisibleIndex = count > 0 ? (count - 1) / lines * lines : 0;  // the last page that has entries
    PlatformLog::Error("PagedListView::NextPage(): internal error, page index past the " + std::to_string(count) +
                       " entries; the last page is shown");
}

// From index 0 with 10 lines the step gives -10, which is put back to 0 and logged.
void PagedListView::PrevPage() {
    isUpdateNeccesary = true;
    m_FirstVisibleIndex -= lineCount();
    if (m_FirstVisibleIndex >= 0) return;
    m_FirstVisibleIndex = 0;
    PlatformLog::Error("PagedListView::PrevPage(): internal error, page index below 0; the first page is shown");
}

}  // namespace game
