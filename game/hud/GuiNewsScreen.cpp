/*
 * Shows the news one page at a time and remembers how far the player has read. OnGUI_Init builds
 * the list of page text ids and restores the last page. Showing the screen, Prev and Next all end
 * in UpdateText, which alone fills in the text, the counter and the button states and raises the
 * stored read mark. The page number counts from 1, the list from 0.
 */
#include "game/hud/GuiNewsScreen.h"

#include <algorithm>

#include "engine/prefs/Preferences.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_TextArea.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const auto s_type = ComponentType<GuiNewsScreen>("GuiNewsScreen");

// Replaces one occurrence at most; a text without the marker stays as it is.
void ReplaceFirst(std::string& text, std::string_view what, const std::string& with) {
    if (const size_t at = text.find(what); at != std::string::npos) text.replace(at, what.size(), with);
}

}  // namespace

bool GuiNewsScreen::AnyUnreadNews() const {
    // What is stored is the highest page number, not a set of pages: 4 of 11 means unread news, 11
    // of 11 means none.
    return engine::Preferences::GetInt(kNewsRead, 0) < static_cast<int>(m_Texts.size());
}

void GuiNewsScreen::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivotName);
    m_ScreenLayout = GetLayout(kPivotName, kLayoutName);
    GUIBase_Layout* layout = m_ScreenLayout.Get();
    // The callbacks hold a Ref instead of a bare `this` and test it at each press, so a press with
    // no screen behind it does nothing.
    const Ref<GuiNewsScreen> self = this;
    PrepareButton(layout, "ButtonClose", nullptr, [self](GUIBase_Widget* w) {
        if (GuiNewsScreen* news = self.Get()) news->OnButtonClose(w);
    });
    m_Description = GuiBaseUtils::PrepareTextArea(layout, "Description");
    m_CaptionLabel = PrepareLabel(layout, "Caption");
    // The paging buttons act on touch and get an empty release callback.
    m_PrevButton =
        GuiBaseUtils::RegisterButtonDelegate(layout, "ButtonPrev", GUIBase_Button::TouchDelegate([self] {
                                                 if (GuiNewsScreen* news = self.Get()) news->Prev();
                                             }),
                                             GUIBase_Button::ReleaseDelegate{});
    m_NextButton =
        GuiBaseUtils::RegisterButtonDelegate(layout, "ButtonNext", GUIBase_Button::TouchDelegate([self] {
                                                 if (GuiNewsScreen* news = self.Get()) news->Next();
                                             }),
                                             GUIBase_Button::ReleaseDelegate{});
    m_Page = PrepareLabel(layout, "PageText");
    // Emptied first, so that a second initialisation does not double the pages.
    m_Texts.clear();
    for (int i = 0; i < kPageCount; ++i) m_Texts.push_back(kFirstPageText + i);
    const int count = static_cast<int>(m_Texts.size());
    // Needs the filled list, since its size is the upper limit: a stored 0 opens page 1, a stored
    // 20 opens page 11.
    m_ActualPage = std::clamp(engine::Preferences::GetInt(kNewsLastPage, 1), 1, count);
    SetInitialized(true);
}

void GuiNewsScreen::OnGUI_Show() {
    BasePopupScreen::OnGUI_Show();
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_ScreenLayout.IsNull())
        gui->ShowLayout(m_ScreenLayout.Get(), true);
    // Runs on each showing, so merely opening the news counts the page on view as read.
    UpdateText();
}

void GuiNewsScreen::OnGUI_Hide() {
    if (QVGuiManager* gui = QVGuiManager::Instance(); gui != nullptr && !m_ScreenLayout.IsNull())
        gui->ShowLayout(m_ScreenLayout.Get(), false);
    BasePopupScreen::OnGUI_Hide();
}

void GuiNewsScreen::SetCaption(const std::string& inCaption) {
    if (GUIBase_Label* caption = m_CaptionLabel.Get()) caption->SetNewText(inCaption);
}

void GuiNewsScreen::SetText(const std::string& /*inText*/) {}

void GuiNewsScreen::Prev() {
    // The button is disabled on page 1; a touch that still arrives stays on the first page.
    m_ActualPage = std::max(1, m_ActualPage - 1);
    UpdateText();
}

// Held at the last page, as Prev is held at the first, so a late touch just redraws the same page.
void GuiNewsScreen::Next() {
    m_ActualPage = std::min(static_cast<int>(m_Texts.size()), m_ActualPage + 1);
    UpdateText();
}

void GuiNewsScreen::UpdateText() {
    const int count = static_cast<int>(m_Texts.size());
    // Guards the index below. It also catches a call before initialisation, when the page is 1 but
    // the list is empty.
    if (m_ActualPage > count || m_ActualPage < 1) {
        PlatformLog::Warning("Invalid text count, requested: " + std::to_string(m_ActualPage) +
                             ", available: " + std::to_string(count));
        return;
    }
    // Page 3 reads entry 2, which is text 1000052.
    if (GUIBase_TextArea* text = m_Description.Get())
        text->SetNewText(m_Texts[static_cast<size_t>(m_ActualPage - 1)]);
    if (GUIBase_Button* next = m_NextButton.Get()) next->SetDisabled(m_ActualPage == count || count <= 1);
    if (GUIBase_Label* page = m_Page.Get())
        if (GUIBase_Widget* widget = page->Owner().GetComponent<GUIBase_Widget>()) widget->Show(true, true);
    if (GUIBase_Button* prev = m_PrevButton.Get()) prev->SetDisabled(m_ActualPage == 1);
    if (GUIBase_Label* page = m_Page.Get()) {
        const TextDatabase* texts = TextDatabase::GetInstance();
        // The fallback keeps the counter readable without a text table: page 3 gives "3 / 11".
        std::string counter = texts != nullptr ? texts->Item(kPageCounterText) : std::string("%d1 / %d2");
        ReplaceFirst(counter, "%d1", std::to_string(m_ActualPage));
        ReplaceFirst(counter, "%d2", std::to_string(count));
        page->SetNewText(counter);
    }
    // Written only when it grows: going back from page 5 to page 2 leaves 5 stored.
    if (engine::Preferences::GetInt(kNewsRead, 0) < m_ActualPage)
        engine::Preferences::SetInt(kNewsRead, m_ActualPage);
}

void GuiNewsScreen::OnButtonClose(GUIBase_Widget* /*widget*/) {
    engine::Preferences::SetInt(kNewsLastPage, m_ActualPage);
    // Back comes before the result, so the news has left the stack when the result is sent. In the
    // other order, a screen opened in answer to the result would be the one that Back closes.
    if (IScreenOwner* owner = OwnerMenu()) owner->Back();
    SendResult(E_PopupResultCode::Ok);
}

GUIBase_Button* GuiNewsScreen::PrevButton() const {
    return m_PrevButton.Get();
}

GUIBase_Button* GuiNewsScreen::NextButton() const {
    return m_NextButton.Get();
}

}  // namespace game
