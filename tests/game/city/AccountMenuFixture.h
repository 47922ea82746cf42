#pragma once
// The account menu's tests: the shipped City scene with its own-GUI account menu ("SafeHaven"),
// the menu's screens by name, taps on own-GUI widgets, and the menu's show and hide events counted.
// AccountMenuOnlineTest adds the local cloud service on 127.0.0.1 (a test of its own may hold a
// LoopbackCloud instead).

#include <functional>
#include <string>

#include "CityFixture.h"
#include "engine/core/SceneObject.h"
#include "engine/data/SceneLoader.h"
#include "engine/input/ScriptedInput.h"
#include "engine/prefs/Preferences.h"
#include "game/core/Game.h"
#include "game/city/CityManager.h"
#include "game/city/CityScreenTracker.h"
#include "game/city/CityInput.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/online/SafeHaven.h"
#include "game/online/GameCloudManager.h"
#include "game/online/SafeHavenScreen.h"
#include "support/LoopbackCloud.h"

namespace test {

class AccountMenuTest : public CityTest {
protected:
    ~AccountMenuTest() override {
        game::SafeHaven::OnSafeHavenShow.Remove(showToken);
        game::SafeHaven::OnSafeHavenHide.Remove(hideToken);
    }

    // The city on a started record; `beforeInit` runs after the load, before any frame.
    template <class BeforeInit>
    game::SafeHaven* LoadCity(BeforeInit beforeInit) {
        if (game::Game::Instance() == nullptr) MakeGame(1, 0);
        engine::Preferences::SetInt("intro_video", 1);
        if (!engine::SceneLoader::LoadSceneNow("City")) return nullptr;
        game::SafeHaven::OnSafeHavenShow.Remove(showToken);
        game::SafeHaven::OnSafeHavenHide.Remove(hideToken);
        showToken = game::SafeHaven::OnSafeHavenShow.Add([this] { ++shows; });
        hideToken = game::SafeHaven::OnSafeHavenHide.Add([this] { ++hides; });
        beforeInit();
        StepFrames(kSettleFrames);
        return game::SafeHaven::Instance();
    }
    game::SafeHaven* LoadCity() {
        return LoadCity([] {});
    }
    // The city with the menu open on the statistics.
    game::SafeHaven* OpenMenu() {
        game::SafeHaven* menu = LoadCity();
        if (menu == nullptr) return nullptr;
        game::CityManager::Instance()->HideoutActivated();
        StepFrames(3);
        return menu;
    }

    bool MapSuspended() const {
        game::CityManager* city = game::CityManager::Instance();
        return city != nullptr && city->Input()->m_Disabled && city->ScreenTracker()->AnyScreenActive();
    }
    void PressEscape() {
        input->KeyDown(engine::KeyCode::Escape);
        Step();
        input->KeyUp(engine::KeyCode::Escape);
        StepFrames(2);
    }
    // A touch on the widget's centre and its release there (the own GUI's screen pixels, y down).
    void Tap(const game::GUIBase_Widget* w) {
        ASSERT_NE(w, nullptr);
        const engine::Vector3 at = w->GetTransform().Position();
        const engine::Vector2 p(at.x, static_cast<float>(engine::Screen::Height()) - at.y);
        input->Touch(0, p, engine::TouchPhase::Began);
        Step();
        input->Touch(0, p, engine::TouchPhase::Ended);
        StepFrames(2);
    }
    void Tap(const game::GUIBase_Button* b) {
        ASSERT_NE(b, nullptr);
        Tap(b->Widget());
    }
    // Types `text` into the keyboard a tap on `field` opened (after `erase` backspaces over the
    // text it opened with), and returns it.
    void Type(const game::GUIBase_Button* field, const std::string& text, int erase = 0) {
        Tap(field);
        input->Text(std::string(static_cast<size_t>(erase), '\b') + text);
        Step();
        input->KeyDown(engine::KeyCode::Return);
        Step();
        input->KeyUp(engine::KeyCode::Return);
        StepFrames(2);
    }
    static std::string Caption(const game::GUIBase_Button* b) { return b != nullptr ? b->GetText() : "<no button>"; }
    static std::string Text(int id) { return game::TextDatabase::GetInstance()->Item(id); }
    static bool Shown(const game::GUIBase_Widget* w) { return w != nullptr && w->IsVisible(); }
    static std::string LabelText(const engine::Ref<game::GUIBase_Label>& label) {
        return label.Get() != nullptr ? label.Get()->GetText() : "<no label>";
    }
    // The own-GUI widget or button at `path` under the city's GUI; null when there is none.
    static game::GUIBase_Widget* CityWidget(const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::Find("CityGui/" + path);
        return o != nullptr ? o->GetComponent<game::GUIBase_Widget>() : nullptr;
    }
    static game::GUIBase_Button* CityButton(const std::string& path) {
        engine::SceneObject* o = engine::SceneObject::Find("CityGui/" + path);
        return o != nullptr ? o->GetComponent<game::GUIBase_Button>() : nullptr;
    }
    // How many of a table's lines show.
    template <class View>
    static int ShownLines(const View& view) {
        int n = 0;
        for (int l = 0; l < view.lineCount(); ++l) n += Shown(view.LineWidget(l)) ? 1 : 0;
        return n;
    }

    // Frames until `done`, at most 30 s of wall-clock time (the cloud service answers over loopback).
    bool RunUntil(const std::function<bool()>& done) {
        return RunFramesUntil([this] { Step(); }, done);
    }
    // Frames until the cloud manager has nothing left to run, over the few rounds a chain takes.
    void Settle() {
        game::GameCloudManager* manager = game::GameCloudManager::instance();
        for (int i = 0; i < 10; ++i) {
            RunUntil([&] { return manager->ActiveAction() == nullptr && manager->PendingCount() == 0; });
            StepFrames(4);
        }
    }

    static constexpr int kSettleFrames = 20;
    int shows = 0, hides = 0;
    engine::EventToken showToken, hideToken;
};

// The account menu against the local cloud service.
class AccountMenuOnlineTest : public AccountMenuTest {
protected:
    ~AccountMenuOnlineTest() override { runtime.reset(); }  // the game's cloud client first, then the service

    LoopbackCloud cloud;
};

}  // namespace test
