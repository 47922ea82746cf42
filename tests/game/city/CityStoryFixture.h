#pragma once
// The small city of CityControllerFixture.h with the story notices under its canvas, built in the
// test as the scene holds them: the chapter dialog (portrait, caption, content, page counter,
// previous, next and close buttons), the objective notice, the promotion notice (line and
// new-goods mark), the special reward notice (amount, name, picture) and the daily reward notice
// (three pictures and values), each set on the screen root; and a back button on the status bar.

#include <string>

#include "CityControllerFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/DailyRewardDialog.h"
#include "game/city/ObjectiveCompletedDialog.h"
#include "game/city/PromotionDialog.h"
#include "game/city/SpecialRewardDialog.h"
#include "game/city/StoryChapter.h"

namespace test {

class CityStoryTest : public CityControllerTest {
protected:
    CityStoryTest() { BuildNotices(); }

    engine::SceneObject& Child(engine::SceneObject& parent, const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetParent(&parent.GetTransform(), false);
        return object;
    }
    engine::Text* TextOn(engine::SceneObject& parent, const std::string& name) {
        return &Child(parent, name).AddComponent<engine::Text>();
    }
    engine::Button* ButtonOn(engine::SceneObject& parent, const std::string& name) {
        return &Child(parent, name).AddComponent<engine::Button>();
    }
    // A dialog object under the canvas, hidden as in the scene; its fields are set before it wakes.
    template <class T>
    T& Dialog(const std::string& name, engine::SceneObject*& holder) {
        holder = &engine::SceneObject::Create(name);
        holder->SetActive(false);
        holder->GetTransform().SetParent(&root->Owner().GetTransform(), false);
        return holder->AddComponent<T>();
    }

    void BuildNotices() {
        engine::SceneObject* holder = nullptr;
        story = &Dialog<game::StoryChapter>("StoryChapter", holder);
        story->PrevImage = &Child(*holder, "PrevImage").AddComponent<engine::Image>();
        story->PageText = TextOn(*holder, "PageText");
        story->PrevButton = ButtonOn(*holder, "PrevButton");
        story->NextButton = ButtonOn(*holder, "NextButton");
        story->CloseButton = ButtonOn(*holder, "CloseButton");
        story->Caption = TextOn(*holder, "Caption");
        story->Content = TextOn(*holder, "Content");
        root->StoryChapter = story;

        objective = &Dialog<game::ObjectiveCompletedDialog>("ObjectiveCompletedDialog", holder);
        objective->FullScreenButton = ButtonOn(*holder, "FullScreenButton");
        root->ObjectiveCompletedDialog = objective;

        promotion = &Dialog<game::PromotionDialog>("PromotionDialog", holder);
        promotion->Info = TextOn(*holder, "Info");
        promotion->NewGoodsInShop = &Child(*holder, "NewGoodsInShop");
        promotion->FullScreenButton = ButtonOn(*holder, "FullScreenButton");
        root->PromotionDialog = promotion;

        reward = &Dialog<game::SpecialRewardDialog>("SpecialRewardDialog", holder);
        reward->ItemName = TextOn(*holder, "ItemName");
        reward->ItemImage = &Child(*holder, "ItemImage").AddComponent<engine::Image>();
        reward->Amount = TextOn(*holder, "Amount");
        reward->FullScreenButton = ButtonOn(*holder, "FullScreenButton");
        root->SpecialRewardDialog = reward;

        daily = &Dialog<game::DailyRewardDialog>("DailyRewardDialog", holder);
        daily->GoldImage = &Child(*holder, "GoldImage").AddComponent<engine::Image>();
        daily->GoldValue = TextOn(*holder, "GoldValue");
        daily->ArenaImage = &Child(*holder, "ArenaImage").AddComponent<engine::Image>();
        daily->AreaValue = TextOn(*holder, "AreaValue");
        daily->ChipsImage = &Child(*holder, "ChipsImage").AddComponent<engine::Image>();
        daily->ChipsValue = TextOn(*holder, "ChipsValue");
        daily->FullScreenButton = ButtonOn(*holder, "FullScreenButton");
        root->DailyRewardDialog = daily;

        root->statusBar->BackButton = ButtonOn(root->statusBar->Owner(), "BackButton");
    }

    // The city booted with the player in `chapter` (set after the game has read its stored record,
    // a new player's), `progress` chapter missions done.
    void BootAt(int chapter = 1, int progress = 0) {
        StartCity();
        game->PlayerPersistentInfo().PlayerData.Params.m_StoryId = chapter;
        game->PlayerPersistentInfo().PlayerData.Params.m_ChapterProgress = progress;
        StepFrames(2);
    }

    // The screen in front of the city's stack; null on the bare map.
    game::UIScreen* Front() const { return screens->activeScreen(); }
    // The status bar's back button, as the player presses it.
    void PressBack() { root->statusBar->BackButton->Press(); }

    game::StoryChapter* story = nullptr;
    game::ObjectiveCompletedDialog* objective = nullptr;
    game::PromotionDialog* promotion = nullptr;
    game::SpecialRewardDialog* reward = nullptr;
    game::DailyRewardDialog* daily = nullptr;
};

}  // namespace test
