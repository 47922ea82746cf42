#pragma once
// A menu host and its main screen for tests of the own GUI's screens (the fixture scene
// GuiMenuFixture over the shipped GUI scene): the host registers the screen "Main" and the stock
// popups "ExitConfirm" and "OkDialog", initialises them in its first after-frame pass and shows
// "Main"; the screen's buttons open the popups, and its item strip reports its selection. What the
// player triggered is written into TestMenuHost::actions.

#include <string>
#include <vector>

#include "game/gui/BaseMenu.h"
#include "game/gui/BaseMenuScreen.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiScroller.h"

namespace game {
class GUIBase_Number;
}

namespace test {

class TestMenuHost : public game::BaseMenu {
public:
    void Start() override;
    void LateUpdate() override;

    void Back() override;
    void DoCommand(const std::string& inCommand) override { actions.push_back("command:" + inCommand); }
    void Exit() override { _ClearStack(); }
    void ShowPopup(const std::string& inPopupName, const std::string& inCaption, const std::string& inText,
                   game::PopupHandler inHandler) override;
    void ShowScreen(const std::string& inScreenName, bool inClearStack) override;

    std::vector<std::string> actions;

private:
    bool m_Initialised = false;
    game::MenuController MenuCtrl;
};

class TestMainScreen : public game::BaseMenuScreen {
public:
    static constexpr int kTiles = 5;
    static constexpr int kGold = 1250;  // shown by the gold number
    static constexpr int kGoldMax = 99999;

    void OnGUI_Init() override;
    void OnGUI_Show() override;
    void OnGUI_Hide() override;
    void OnGUI_Enable() override;
    void OnGUI_Disable() override;
    void OnGUI_Update() override;

    game::GuiScroller<std::string>& Strip() { return m_Strip; }

private:
    void Note(const std::string& action);

    engine::Ref<game::GUIBase_Pivot> m_Pivot;
    engine::Ref<game::GUIBase_Layout> m_Layout;
    engine::Ref<game::GUIBase_Number> m_Gold;
    game::GuiScroller<std::string> m_Strip;
};

}  // namespace test
