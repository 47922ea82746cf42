#pragma once
// The city's news (the popup "NewsScreen" of GuiMainMenu): eleven built-in pages of news text,
// paged with the previous and next buttons of the own-GUI layout "News" (pivot "CityScreens").
// The highest page shown is stored under "NewsRead" (it only grows), the page open when the news
// closes with its button under "NewsLastPage"; the news opens again on that page, kept within
// 1..11 (a damaged or old value never opens a page that does not exist).

#include <string>
#include <vector>

#include "game/gui/BasePopupScreen.h"

namespace game {

class GUIBase_Button;
class GUIBase_Label;
class GUIBase_TextArea;
class GUIBase_Widget;

class GuiNewsScreen : public BasePopupScreen {
public:
    static constexpr const char* kPivotName = "CityScreens";
    static constexpr const char* kLayoutName = "News";
    static constexpr const char* kNewsRead = "NewsRead";          // preferences key, int, default 0
    static constexpr const char* kNewsLastPage = "NewsLastPage";  // preferences key, int, default 1
    static constexpr int kFirstPageText = 1000050;
    static constexpr int kPageCount = 11;
    static constexpr int kPageCounterText = 1010270;  // "%d1": the page, "%d2": the number of pages

    // Whether pages remain unread ("NewsRead" below the number of pages); false before the screen
    // is initialised (no pages yet).
    bool AnyUnreadNews() const;

    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Hide() override;
    void SetCaption(const std::string& inCaption) override;
    void SetText(const std::string& inText) override;  // the page text comes from the pages

    // The touch callbacks of "ButtonPrev" and "ButtonNext".
    void Prev();
    void Next();
    // The release callback of "ButtonClose": the page stored, the host's Back, the result Ok.
    void OnButtonClose(GUIBase_Widget* widget);

    int ActualPage() const { return m_ActualPage; }
    GUIBase_Button* PrevButton() const;
    GUIBase_Button* NextButton() const;

private:
    void UpdateText();

    int m_ActualPage = 1;
    Ref<GUIBase_Label> m_CaptionLabel;
    Ref<GUIBase_TextArea> m_Description;
    Ref<GUIBase_Button> m_NextButton;
    Ref<GUIBase_Label> m_Page;
    Ref<GUIBase_Button> m_PrevButton;
    std::vector<int> m_Texts;
};

}  // namespace game
