#pragma once
// The chapter briefing (before a chapter's missions) and debriefing (after them) on the city's
// engine-UI canvas (EUIManager::StoryChapter): a portrait, the chapter caption, the chapter's text
// in pages with previous and next buttons and a page counter, and a close button. Opened with a
// continuation (Show(close)), the close button and the status bar's back button both close the
// dialog first and then run the continuation once; afterwards the close button only closes.
//
// It shows dialog background 1 while it is on the stack.

#include <functional>

#include "game/city/StoryFlowData.h"
#include "game/foundation/Engine.h"
#include "game/gui/UIScreen.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

class StoryChapter : public UIScreen {
public:
    static constexpr int kPageText = 1010270;  // text id: "%d1" the page, "%d2" the page count
    static constexpr const char* kPortraitPath = "BriefingPortraits/";

    // ----- State -----
    int currentPage = 0;  // page shown, from 1
    StoryFlowData::Story Story;
    bool Debriefing = false;

    // ----- Data (set in the scene) -----
    Ref<engine::Image> PrevImage;  // the portrait
    Ref<engine::Text> PageText;
    Ref<engine::Button> PrevButton;
    Ref<engine::Button> NextButton;
    Ref<engine::Button> CloseButton;
    Ref<engine::Text> Caption;
    Ref<engine::Text> Content;

    // Binds the close button to Close, the page buttons to Prev and Next.
    void Awake() override;

    // The portrait (an empty name or a missing one keeps the previous picture), the chapter, page 1,
    // the caption and the first page.
    void SetInfo(const StoryFlowData::Story& story, bool isDebriefing);
    // Shows the dialog; its close button (and the back button) then closes it and runs `close`
    // once, then is bound to the plain Close again.
    void Show(std::function<void()> close);
    // Background 1, then the plain show.
    void Show() override;
    // Background 1, then the plain activation; the back button presses the close button.
    void Active() override;
    // Background 1 off, then the plain hide.
    void Hide() override;
    // Background 1 off, the screen in front closed. Does not run the continuation.
    void Close() override;
    void Prev();
    void Next();
    // The current page, counter and page buttons; a page beyond the list logs and changes nothing.
    void UpdateText();

    // The pages of the kind shown.
    const std::vector<int>& Pages() const { return Debriefing ? Story.debriefPages : Story.storyPages; }

private:
    void BindPlainClose();
};

}  // namespace game
