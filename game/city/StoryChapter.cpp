/*
 * Presents a chapter's briefing or debriefing page by page and then lets the story go on. SetInfo
 * stores the chapter and draws page 1; Prev and Next move currentPage and redraw through
 * UpdateText. Show with a continuation swaps the close button's listener for one that closes the
 * dialog, restores the plain binding and runs the continuation. The status bar's back button
 * invokes that same close button, so both ways out share one path. The dialog background is
 * switched on and off along with the screen.
 */
#include "game/city/StoryChapter.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/CityManager.h"
#include "game/city/StatusBar.h"
#include "game/foundation/Log.h"
#include "game/gui/EUIManager.h"
#include "game/gui/EUISpriteManager.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/TextDatabase.h"

namespace game {
namespace {

const auto s_story = ComponentType<StoryChapter>("StoryChapter")
                         .Field("PrevImage", &StoryChapter::PrevImage)
                         .Field("PageText", &StoryChapter::PageText)
                         .Field("PrevButton", &StoryChapter::PrevButton)
                         .Field("NextButton", &StoryChapter::NextButton)
                         .Field("CloseButton", &StoryChapter::CloseButton)
                         .Field("Caption", &StoryChapter::Caption)
                         .Field("Content", &StoryChapter::Content)
                         .Method("Close", &StoryChapter::Close)
                         .Method("Prev", &StoryChapter::Prev)
                         .Method("Next", &StoryChapter::Next);

constexpr int kDialogBackground = 1;  // the dialog background behind the chapter dialog

void ShowBackground(bool show) {
    if (EUIManager* root = EUIManager::Instance()) root->ShowDialogBg(kDialogBackground, show);
}

const std::string& TextOf(int id) {
    static const std::string unknown(TextDatabase::UnknownText);
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : unknown;
}

void SetText(const Ref<engine::Text>& text, const std::string& value) {
    if (engine::Text* shown = text.Get()) shown->SetText(value);
}

void ShowButton(const Ref<engine::Button>& button, bool show) {
    if (engine::Button* live = button.Get()) live->Owner().SetActive(show);
}

// The search resumes after the inserted text, so a replacement that contains `what` is not
// replaced again. `what` must not be empty: an empty string is found at every position and the
// loop would not end.
void ReplaceAll(std::string& text, std::string_view what, const std::string& with) {
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

}  // namespace

void StoryChapter::Awake() {
    const Ref<StoryChapter> self(this);
    BindPlainClose();
    if (engine::Button* prev = PrevButton.Get())
        prev->onClick.AddListener([self] {
            if (StoryChapter* dialog = self.Get()) dialog->Prev();
        });
    if (engine::Button* next = NextButton.Get())
        next->onClick.AddListener([self] {
            if (StoryChapter* dialog = self.Get()) dialog->Next();
        });
}

// Removes whatever was bound before adding Close. Awake uses it for the first binding, and the
// continuation's listener uses it to take itself off the button.
void StoryChapter::BindPlainClose() {
    engine::Button* close = CloseButton.Get();
    if (close == nullptr) return;
    const Ref<StoryChapter> self(this);
    close->onClick.RemoveAllListeners();
    close->onClick.AddListener([self] {
        if (StoryChapter* dialog = self.Get()) dialog->Close();
    });
}

void StoryChapter::SetInfo(const StoryFlowData::Story& story, bool isDebriefing) {
    const std::string& portrait = isDebriefing ? story.debriefPicture : story.storyPicture;
    if (!portrait.empty()) {
        const std::string path = kPortraitPath + portrait;
        const std::shared_ptr<Prefab> picture = Resources::Load<Prefab>(path);
        if (picture == nullptr) {
            Log::Warning(E_LogGroup::Quill,
                         "StoryChapter::SetInfo(): can't find the portrait " + path + "; the last portrait stays");
        } else {
            // The portrait prefab serves only to learn a sprite name. A copy is created, the
            // ImageName of its widget is read, and the copy is destroyed at once.
            SceneObject& copy = Instantiate(*picture);
            const GUIBase_Widget* widget = copy.GetComponent<GUIBase_Widget>();
            const std::string name = widget != nullptr ? widget->ImageName : std::string();
            // The name has to be copied out before this, since the widget belongs to the destroyed
            // copy. Below, `widget` is only compared with null, never dereferenced.
            engine::DestroyImmediate(copy);
            const EUISpriteManager* sprites = EUISpriteManager::Instance();
            if (engine::Image* image = PrevImage.Get(); image != nullptr && sprites != nullptr && widget != nullptr)
                image->SetSprite(sprites->GetPortraitsSprite(name));
        }
    }
    // Story, currentPage and Debriefing must all be set before UpdateText, which picks its page
    // list through Pages() from the stored chapter.
    Story = story;
    currentPage = 1;
    Debriefing = isDebriefing;
    SetText(Caption, TextOf(story.storyCaption));
    UpdateText();
}

void StoryChapter::UpdateText() {
    const std::vector<int>& pages = Pages();
    const int count = static_cast<int>(pages.size());
    // Valid pages run from 1 to count, so this check protects the index currentPage - 1 below. A
    // chapter without pages also ends here, because page 1 is greater than 0.
    if (currentPage > count || currentPage < 1) {
        Log::Warning(E_LogGroup::Quill, "Invalid text count, requested: " + std::to_string(currentPage) +
                                            ", available: " + std::to_string(count));
        return;
    }
    SetText(Content, TextOf(pages[static_cast<size_t>(currentPage - 1)]));
    if (engine::Text* page = PageText.Get()) page->Owner().SetActive(true);
    // The buttons keep paging in range. Of three pages, the first shows only Next, the second both
    // and the third only Prev; a single page shows neither.
    ShowButton(PrevButton, count > 1 && currentPage > 1);
    ShowButton(NextButton, count > 1 && currentPage < count);
    // A copy, since the placeholders are replaced in place and TextOf returns a reference to
    // shared text. On page 2 of 5, "%d1" becomes 2 and "%d2" becomes 5.
    std::string counter = TextOf(kPageText);
    ReplaceAll(counter, "%d1", std::to_string(currentPage));
    ReplaceAll(counter, "%d2", std::to_string(count));
    SetText(PageText, counter);
}

void StoryChapter::Prev() {
    --currentPage;
    UpdateText();
}

void StoryChapter::Next() {
    ++currentPage;
    UpdateText();
}

void StoryChapter::Show(std::function<void()> close) {
    Show();
    engine::Button* button = CloseButton.Get();
    if (button == nullptr) {
        // Without a close button the dialog cannot hand control back; the chain goes on at once.
        Log::Warning(E_LogGroup::Quill, "StoryChapter::Show(): '" + Owner().Name() +
                                            "' has no close button; the story goes on without it");
        // Here the continuation runs inside Show itself, before the caller gets control back.
        Close();
        if (close) close();
        return;
    }
    const Ref<StoryChapter> self(this);
    // The plain Close listener has to go first, or one tap would run both it and the listener
    // added below.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self, close = std::move(close)] {
        StoryChapter* dialog = self.Get();
        if (dialog == nullptr) return;
        // Copied: rebinding the button below drops this listener and what it holds.
        const std::function<void()> next = close;
        // The order matters. The dialog is closed and its button reset before `next` runs, so
        // `next` may open this dialog again with a new continuation. Rebinding after `next` would
        // wipe out that new listener.
        dialog->Close();
        dialog->BindPlainClose();
        if (next) next();
    });
}

void StoryChapter::Show() {
    ShowBackground(true);
    UIScreen::Show();
}

void StoryChapter::Active() {
    ShowBackground(true);
    UIScreen::Active();
    // The back button does what the close button does, so a continuation is never skipped.
    if (StatusBar* bar = StatusBar::Instance()) {
        // The close button is looked up at the moment of the tap, so the back button runs
        // whichever listener is bound then, with or without a continuation.
        const Ref<StoryChapter> self(this);
        bar->ShowBackButton(true, [self] {
            StoryChapter* dialog = self.Get();
            if (dialog == nullptr) return;
            if (engine::Button* close = dialog->CloseButton.Get())
                close->onClick.Invoke();
            else
                dialog->Close();
        });
    }
}

void StoryChapter::Hide() {
    ShowBackground(false);
    UIScreen::Hide();
}

// Leaves the close button's binding alone. Only the listener set by Show(close) restores the plain
// one, so a direct call here keeps a waiting continuation bound.
void StoryChapter::Close() {
    ShowBackground(false);
    UIScreen::Close();
}

}  // namespace game
