// Screens, popups and the stack of a menu host: covering, uncovering, updates, failed set-ups, the
// touch keyboard, the stock popups on a GUI tree, and the helpers of the other GUI controllers.
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "TextWidgetFixture.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "game/gui/BaseMenu.h"
#include "game/gui/BaseMenuScreen.h"
#include "game/gui/BasePopupScreen.h"
#include "game/gui/ConfirmDialog.h"
#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Sprite.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/GuiExitConfirm.h"
#include "game/gui/GuiOkDialog.h"
#include "game/gui/QVScreenInitException.h"

namespace test {
namespace {

using engine::TouchPhase;
using engine::Vector2;
using game::BaseMenuScreen;
using game::E_PopupResultCode;

// Shared by all journal screens, so one list shows the order of hooks across screens. It outlives
// a test, which is why the fixture's constructor clears it.
std::vector<std::string> g_journal;

// A screen that writes its hooks into the journal; it can fail its set-up or skip marking itself
// initialised.
class JournalScreen : public game::BasePopupScreen {
public:
    // Both switches are read during OnGUI_Init, so a test has to set them before the screen is
    // initialised.
    bool m_Throw = false;
    bool m_MarkInitialized = true;
    std::string m_Caption, m_Text;

    void OnGUI_Init() override {
        // Noted before the look-up that may throw, so a failed set-up leaves an entry too.
        Note("init");
        // The exception leaves the method here, so the line that marks the screen initialised is
        // never reached.
        if (m_Throw) GetPivot("NoSuchPivot");
        if (m_MarkInitialized) SetInitialized(true);
    }
    void OnGUI_Show() override { Note("show"); }
    void OnGUI_Hide() override { Note("hide"); }
    void OnGUI_Enable() override { Note("enable"); }
    void OnGUI_Disable() override { Note("disable"); }
    void OnGUI_Update() override { Note("update"); }
    // The value is kept beside the journal entry: the entry proves when the call came, the member
    // what it carried.
    void SetCaption(const std::string& c) override {
        m_Caption = c;
        Note("caption");
    }
    void SetText(const std::string& t) override {
        m_Text = t;
        Note("text");
    }
    using BaseMenuScreen::ShowKeyboard;
    using BasePopupScreen::SendResult;

private:
    // An entry reads "Main.show". The first part is the name of the owning object, which AddScreen
    // makes equal to the registered screen name.
    void Note(const std::string& what) { g_journal.push_back(Owner().Name() + "." + what); }
};
// Registers the type under the name that the warning about a failed set-up prints.
const auto s_journalScreen = engine::ComponentType<JournalScreen>("JournalScreen");

// A host following the host contract of the menus.
class TestHost : public game::BaseMenu {
public:
    void Back() override { _Back(); }
    void DoCommand(const std::string& command) override { commands.push_back(command); }
    void Exit() override { _ClearStack(); }
    // A full screen hides the one it covers, where a popup only disables it. With clearStack the
    // whole stack goes first, so the new screen ends up alone and Back has nothing to return to.
    void ShowScreen(const std::string& name, bool clearStack) override {
        // On an empty stack the active name is an empty optional, which equals no string, so the
        // first screen always gets past this check.
        if (activeScreenName() == name) return;
        if (clearStack) {
            _ClearStack();
        } else {
            _HideTopScreen();
        }
        _ShowScreen(name);
    }
    void ShowPopup(const std::string& name, const std::string& caption, const std::string& text,
                   game::PopupHandler handler) override {
        // Leaves before anything is touched, so a popup already in front keeps its caption, text
        // and handler.
        if (activeScreenName() == name) return;
        // Has to come before the popup is pushed, since it works on whichever screen is on top at
        // that moment.
        _DisableTopScreen();
        _ShowScreen(name);
        // An unknown name pushes nothing and the old screen is still on top. Leaving here keeps
        // the new texts and the handler from going to that one.
        if (activeScreenName() != name) return;
        // A screen that is no popup can be shown this way too; it gets neither texts nor handler.
        if (auto* popup = dynamic_cast<game::BasePopupScreen*>(activeScreen())) {
            // The texts arrive after the show hook has run, so a popup cannot count on them in
            // OnGUI_Show.
            popup->SetCaption(caption);
            popup->SetText(text);
            popup->SetHandler(std::move(handler));
        }
    }
    using BaseMenu::_Back;
    using BaseMenu::_ClearStack;
    using BaseMenu::_InitScreens;
    using BaseMenu::_RegisterScreen;
    using BaseMenu::_ShowScreen;
    using BaseMenu::_UpdateVisibleScreens;

    std::vector<std::string> commands;
};
const auto s_testHost = engine::ComponentType<TestHost>("TestHost");

// Gives each test a host of its own. Screens are registered by AddScreen but not initialised, so a
// test can still change their switches before it calls _InitScreens. The layout, pivot and
// platform used below come from the base fixture.
class GuiScreensTest : public TextWidgetTest {
protected:
    GuiScreensTest() {
        g_journal.clear();
        // The scene object owns the host; the fixture keeps only a pointer to it.
        host = &engine::SceneObject::Create("Host").AddComponent<TestHost>();
    }
    JournalScreen& AddScreen(const std::string& name) {
        engine::SceneObject& object = engine::SceneObject::Create(name);
        object.GetTransform().SetParent(&host->GetTransform(), false);
        auto& screen = object.AddComponent<JournalScreen>();
        // The object and the registration share one name, so the journal, the stack and the
        // warnings can be compared with the same string.
        host->_RegisterScreen(name, &screen);
        return screen;
    }
    // Leaves the journal empty, so the next expectation lists only what happened since.
    std::vector<std::string> TakeJournal() { return std::exchange(g_journal, {}); }

    TestHost* host = nullptr;
};

TEST_F(GuiScreensTest, PopupDisablesTheScreenAndBackReEnablesItWithoutShowingAgain) {
    JournalScreen& main = AddScreen("Main");
    JournalScreen& popup = AddScreen("Popup");
    host->_InitScreens(host);
    // Set-up enables a screen but does not put it on view.
    EXPECT_TRUE(main.isInitialized() && main.isEnabled() && !main.isVisible());
    // Drops the init entries, which are not the subject of this test.
    TakeJournal();

    host->ShowScreen("Main", false);
    host->ShowPopup("Popup", "Caption", "Text", nullptr);
    // The covered screen gets "disable" and no "hide", which is why it still counts as visible
    // below.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Main.show", "Main.disable", "Popup.show", "Popup.caption",
                                                       "Popup.text"}));
    EXPECT_EQ(host->screenStackDepth(), 2);
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(main.isEnabled());
    EXPECT_EQ(popup.m_Caption, "Caption");
    // Both the popup and the screen under it are on view and updated, top first.
    host->_UpdateVisibleScreens();
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Popup.update", "Main.update"}));
    // The same name again does nothing, even with other texts.
    host->ShowPopup("Popup", "Other", "Other", nullptr);
    EXPECT_TRUE(TakeJournal().empty());

    host->Back();
    // The popup is hidden before the screen under it is enabled. Main was never hidden, so its
    // show hook does not run a second time.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Popup.hide", "Main.enable"}));
    EXPECT_EQ(host->activeScreenName(), std::optional<std::string>("Main"));
    EXPECT_TRUE(host->IsThisScreenTop(&main));
    host->Back();  // one screen left: nothing
    EXPECT_EQ(host->screenStackDepth(), 1);
    EXPECT_TRUE(TakeJournal().empty());
}

TEST_F(GuiScreensTest, FullScreenHidesTheCoveredOneWhichIsShownAgainOnBack) {
    AddScreen("Main");
    JournalScreen& shop = AddScreen("Shop");
    AddScreen("Popup");
    host->_InitScreens(host);
    host->ShowScreen("Main", false);
    host->ShowScreen("Shop", false);
    host->ShowScreen("Shop", false);  // already in front
    // Set-up runs in the order of the names, not of registration: Popup comes before Shop although
    // it was added later. The repeated ShowScreen adds no entry.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Main.init", "Popup.init", "Shop.init", "Main.show",
                                                       "Main.hide", "Shop.show"}));
    // A hidden screen in the stack stops the updates there.
    host->ShowPopup("Popup", "", "", nullptr);
    TakeJournal();
    host->_UpdateVisibleScreens();
    // The stack is Main, Shop, Popup from the bottom up. Shop is only disabled and still gets its
    // update, while Main was hidden by Shop and gets none.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Popup.update", "Shop.update"}));
    host->Back();
    host->Back();
    // The first Back uncovers a disabled screen and enables it; the second uncovers a hidden one
    // and shows it. How a screen was covered decides how it returns.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Popup.hide", "Shop.enable", "Shop.hide", "Main.show"}));
    EXPECT_FALSE(shop.isVisible());

    host->ShowScreen("Shop", true);  // clearing the stack first
    // Only Main was left on the stack, so clearing it hides that one, and Shop then stands alone
    // at depth 1.
    EXPECT_EQ(TakeJournal(), (std::vector<std::string>{"Main.hide", "Shop.show"}));
    EXPECT_EQ(host->screenStackDepth(), 1);
    host->_ClearStack();
    EXPECT_EQ(host->activeScreenName(), std::nullopt);
    EXPECT_EQ(host->activeScreen(), nullptr);
}

TEST_F(GuiScreensTest, AHandlerThatShowsAnotherPopupRunsWithTheFirstOffTheStack) {
    JournalScreen& main = AddScreen("Main");
    JournalScreen& first = AddScreen("First");
    JournalScreen& second = AddScreen("Second");
    host->_InitScreens(host);
    host->ShowScreen("Main", false);
    std::vector<E_PopupResultCode> results;
    // The handler captures locals of the test by reference. That holds because it runs inside
    // SendResult below, while they are still alive.
    host->ShowPopup("First", "", "", [&](game::BasePopupScreen* popup, E_PopupResultCode result) {
        EXPECT_EQ(popup, &first);
        EXPECT_TRUE(host->IsThisScreenTop(&main));
        results.push_back(result);
        // Main is on top again at this point, so the second popup disables and covers Main, not
        // the popup whose handler is running.
        host->ShowPopup("Second", "", "", nullptr);
    });
    // SendResult does not take the popup off the stack by itself, so Back has to come first. The
    // stock popups keep the same order when a button is released.
    host->Back();
    first.SendResult(E_PopupResultCode::Ok);
    EXPECT_EQ(results, std::vector<E_PopupResultCode>{E_PopupResultCode::Ok});
    EXPECT_TRUE(host->IsThisScreenTop(&second));
    // Back had enabled Main again, so this state comes from the second popup.
    EXPECT_FALSE(main.isEnabled());
    EXPECT_TRUE(main.isVisible());
}

TEST_F(GuiScreensTest, FailedSetUpLeavesTheScreenInertAndUnknownNamesChangeNothing) {
    JournalScreen& broken = AddScreen("Broken");
    // The two screens fail in different ways: one is stopped by an exception, the other returns
    // normally without marking itself.
    broken.m_Throw = true;
    JournalScreen& forgetful = AddScreen("Forgetful");
    forgetful.m_MarkInitialized = false;
    {
        // The warnings expected here go to a capture of their own, where they can be counted apart
        // from the fixture's log.
        engine::LogCapture quiet;
        host->_InitScreens(host);
        // The exception brings a warning naming component and object, on top of the general one
        // about the screen. The general one alone is looked for on Forgetful, which throws
        // nothing.
        EXPECT_EQ(quiet.Count(engine::LogLevel::Warning,
                              "Screen component JournalScreen on Broken is not properly initialized"),
                  1)
            << quiet.Text();
        EXPECT_EQ(quiet.Count(engine::LogLevel::Warning, "Screen Broken was not initialized correctly"), 1);
        EXPECT_EQ(quiet.Count(engine::LogLevel::Warning, "Screen Forgetful was not initialized correctly"), 1);
        EXPECT_FALSE(quiet.Contains("NoSuchPivot }"));  // the exception's own text is not logged
        // A screen that failed may be initialised again. The switch still holds, so it fails the
        // same way and the count goes from 1 to 2.
        broken.Screen_Init(host);
        EXPECT_EQ(quiet.Count(engine::LogLevel::Warning, "Screen Broken was not initialized correctly"), 2);
        forgetful.Screen_Init(host);
    }
    EXPECT_FALSE(broken.isInitialized());
    // Both screens noted "init" on each of their two attempts; those four entries are dropped
    // here.
    TakeJournal();
    host->ShowScreen("Broken", false);  // pushed all the same, but hidden and never updated
    EXPECT_EQ(host->screenStackDepth(), 1);
    EXPECT_FALSE(broken.isVisible());
    host->_UpdateVisibleScreens();
    // Empty means that neither the show hook nor an update ran for the screen that failed its
    // set-up.
    EXPECT_TRUE(TakeJournal().empty());

    host->ShowScreen("Nothing", false);
    // The inner capture has ended, so the message is looked for in the fixture's own log.
    EXPECT_TRUE(log.Contains("Screen with name [ Nothing ] doesn't exist !!!"));
    EXPECT_EQ(host->screenStackDepth(), 1);
    EXPECT_EQ(host->activeScreenName(), std::optional<std::string>("Broken"));

    JournalScreen& fine = AddScreen("Fine");
    // Added after _InitScreens, so this screen has to be initialised by hand. The second call
    // finds it done and is answered with a message.
    fine.Screen_Init(host);
    fine.Screen_Init(host);
    EXPECT_TRUE(log.Contains("Screen Fine is already initialized"));
}

TEST_F(GuiScreensTest, LookUpsThrowWithTheirMessages) {
    // The using lines make the protected look-ups callable from the test. They work on a plain
    // local object that was never initialised as a screen.
    struct Probe : public BaseMenuScreen {
        using BaseMenuScreen::GetLayout;
        using BaseMenuScreen::GetPivot;
        using BaseMenuScreen::GetWidget;
        using BaseMenuScreen::PrepareButton;
        using BaseMenuScreen::PrepareLabel;
        using BaseMenuScreen::PrepareSwitch;
        using BaseMenuScreen::PrepareTextArea;
    };
    // This widget carries no button, label, switch or text area, so the Prepare calls below find
    // it by name and then fail on the component.
    MakeWidget("Plain", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    Step();
    Probe probe;
    // Turns the exception into its text. A look-up that does not throw gives "no exception", which
    // fails the comparison and lets the remaining checks run.
    const auto message = [](auto&& f) {
        try {
            f();
        } catch (const game::QVScreenInitException& e) {
            return std::string(e.what());
        }
        return std::string("no exception");
    };
    engine::LogCapture quiet;
    // The texts are compared character for character, closing brace and spelling included, so a
    // change of wording shows up here.
    EXPECT_EQ(message([&] { probe.GetPivot("Nope"); }), "Can't find pivot with name [ Nope }");
    EXPECT_EQ(message([&] { probe.GetLayout("Pivot", "Nope"); }), "Can't find layout with name [ Nope }");
    EXPECT_EQ(message([&] { probe.GetWidget(layout, "Nope"); }), "Can't find widget with name [ Nope }");
    EXPECT_EQ(message([&] { probe.PrepareButton(layout, "Plain", nullptr, nullptr); }),
              "Widget [ Plain } dosn't have button component");
    EXPECT_EQ(message([&] { probe.PrepareLabel(layout, "Plain"); }), "Widget [ Plain } dosn't have label component");
    EXPECT_EQ(message([&] { probe.PrepareSwitch(layout, "Plain", nullptr); }),
              "Widget [ Plain } dosn't have switch component");
    EXPECT_EQ(message([&] { probe.PrepareTextArea(layout, "Plain"); }),
              "Widget [ Plain } dosn't have TextArea component");
    // The same call with names that exist returns the layout itself, so the failures above come
    // from the names alone.
    EXPECT_EQ(probe.GetLayout("Pivot", "Layout"), layout);
    EXPECT_EQ(std::string(game::QVScreenInitException().what()), "Error during Screen initialization");
}

TEST_F(GuiScreensTest, KeyboardReturnsTheTypedTextCutOrTheInitialTextWhenCancelled) {
    JournalScreen& screen = AddScreen("Screen");
    host->_InitScreens(host);
    game::GUIBase_Widget& field = MakeWidget("Field", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    // The keyboard hands this button back to the close callback, which is how a screen with
    // several fields can tell which one was edited.
    auto& textButton = field.Owner().AddComponent<game::GUIBase_Button>();
    struct Closed {
        game::GUIBase_Button* input;
        std::string text;
        bool cancelled;
    };
    std::vector<Closed> closed;
    // Records each close, so the tests below can check how often the callback ran as well as what
    // it was given.
    const auto onClose = [&](game::GUIBase_Button* in, const std::string& text, bool cancelled) {
        closed.push_back({in, text, cancelled});
    };
    Step();
    // The last argument limits the length of the result. The initial "old" takes three of the five
    // characters, which leaves room for two of the typed ones.
    ASSERT_TRUE(screen.ShowKeyboard(&textButton, BaseMenuScreen::E_KeyBoardMode::Password, onClose, "old", "name", 5));
    EXPECT_TRUE(screen.isInputActive());
    // A second request is refused while the first keyboard is open, and its callback is not run:
    // only one close is recorded below.
    EXPECT_FALSE(screen.ShowKeyboard(&textButton, BaseMenuScreen::E_KeyBoardMode::Default, onClose, "", "", 0));
    input->Text("héllo wörld");
    Step();
    Step();
    // Return closes the keyboard and accepts the text. The press and the release each get their
    // own frame.
    input->KeyDown(engine::KeyCode::Return);
    Step();
    input->KeyUp(engine::KeyCode::Return);
    Step();
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].input, &textButton);
    // The é takes two bytes in UTF-8, so a cut after five bytes would fall in the middle of it.
    EXPECT_EQ(closed[0].text, "oldhé");  // typing appends; five characters, not five bytes
    EXPECT_FALSE(closed[0].cancelled);
    EXPECT_FALSE(screen.isInputActive());

    // Cancelling gives back the initial "keep" and drops what was typed, where accepting would
    // have returned the typed text as well.
    ASSERT_TRUE(screen.ShowKeyboard(&textButton, BaseMenuScreen::E_KeyBoardMode::Email, onClose, "keep", "", 0));
    input->Text("typed");
    Step();
    input->KeyDown(engine::KeyCode::Escape);
    Step();
    input->KeyUp(engine::KeyCode::Escape);
    Step();
    ASSERT_EQ(closed.size(), 2u);
    EXPECT_EQ(closed[1].text, "keep");
    EXPECT_TRUE(closed[1].cancelled);

    // The earlier keyboard has closed by now, so these two refusals come from the missing button
    // and the missing callback.
    EXPECT_FALSE(screen.ShowKeyboard(nullptr, BaseMenuScreen::E_KeyBoardMode::Default, onClose, "", "", 0));
    EXPECT_FALSE(screen.ShowKeyboard(&textButton, BaseMenuScreen::E_KeyBoardMode::Default, nullptr, "", "", 0));
}


// The exit question on a GUI tree: pivot "ExitConfirm", layout "ExitConfirm_Layout".
class StockPopupTest : public GuiScreensTest {
protected:
    // Builds by hand the tree that the exit popup looks up by name, so pivot, layout, buttons and
    // labels must keep these names. The tree has to be there before a test calls _InitScreens.
    StockPopupTest() {
        game::GUIBase_Pivot& exitPivot = MakePivot("ExitConfirm", platform->Owner());
        popupLayout = &MakeLayout("ExitConfirm_Layout", exitPivot.Owner(), 5);
        // Each button is 200 x 60 around its point, so Cancel at x 600 is drawn from 500 to 700
        // and from y 370 to 430.
        for (const auto& [name, x] : {std::pair{"OK_Button", 300.f}, std::pair{"Cancel_Button", 600.f}}) {
            game::GUIBase_Widget& w = MakeWidget(name, popupLayout->Owner(), Vector2(x, 400.f), 200.f, 60.f, 1);
            w.Owner().AddComponent<game::GUIBase_Button>();
        }
        for (const char* name : {"Caption_Label", "Text_Label"}) {
            game::GUIBase_Widget& w = MakeWidget(name, popupLayout->Owner(), Vector2(480.f, 200.f), 1.f, 1.f, 2);
            // Labels draw with the font's material in place of the test atlas that MakeWidget
            // gives a widget. It is set before the label component is added.
            w.m_Material = font->fontMaterial();
            w.Owner().AddComponent<game::GUIBase_Label>();
        }
        // The screen that the popup covers and that has to be in front again once it closes.
        AddScreen("Main");
        engine::SceneObject& object = engine::SceneObject::Create("ExitConfirmScreen");
        object.GetTransform().SetParent(&host->GetTransform(), false);
        exitConfirm = &object.AddComponent<game::GuiExitConfirm>();
        // Registered by hand because AddScreen makes only journal screens. The host knows the
        // popup as "ExitConfirm", although its object has another name.
        host->_RegisterScreen("ExitConfirm", exitConfirm);
    }
    // The Moved phase is sent even when both points are the same, so every release here follows a
    // finger that has reported a move.
    void Tap(Vector2 guiPos, Vector2 liftAt) {
        Touch(0, guiPos, TouchPhase::Began);
        Step();
        Touch(0, liftAt, TouchPhase::Moved);
        Step();
        Touch(0, liftAt, TouchPhase::Ended);
        Step();
    }

    game::GUIBase_Layout* popupLayout = nullptr;
    game::GuiExitConfirm* exitConfirm = nullptr;
};

TEST_F(StockPopupTest, ButtonsLeaveThePopupThenReportOnlyForAReleaseOverThem) {
    ShowLayout();
    // Registration alone does not look up the widgets; this call does, and the popup counts as
    // initialised only if all of them were found.
    host->_InitScreens(host);
    ASSERT_TRUE(exitConfirm->isInitialized()) << log.Text();
    host->ShowScreen("Main", false);
    std::vector<E_PopupResultCode> results;
    const auto handler = [&](game::BasePopupScreen* popup, E_PopupResultCode result) {
        EXPECT_EQ(popup, exitConfirm);
        // By the time a handler runs, its popup has already left the stack, so the handler is free
        // to show another one.
        EXPECT_FALSE(host->IsThisScreenTop(exitConfirm));
        results.push_back(result);
    };
    host->ShowPopup("ExitConfirm", "Quit?", "Really quit", handler);
    // The layout is looked at after a frame, not straight after the call that shows it.
    Step();
    EXPECT_TRUE(popupLayout->IsVisible());
    EXPECT_EQ(exitConfirm->CaptionWidget()->GetText(), "Quit?");
    EXPECT_EQ(exitConfirm->TextWidget()->GetText(), "Really quit");

    Tap(Vector2(600.f, 400.f), Vector2(900.f, 600.f));  // Cancel touched, finger slid off: no action
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(host->IsThisScreenTop(exitConfirm));
    // A drift of 10 pixels to the right is still on the button, so this counts as a release over
    // it.
    Tap(Vector2(600.f, 400.f), Vector2(610.f, 400.f));
    EXPECT_EQ(results, std::vector<E_PopupResultCode>{E_PopupResultCode::Cancel});
    // Hiding the popup's layout is given a frame as well before it is checked.
    Step();
    EXPECT_FALSE(popupLayout->IsVisible());
    EXPECT_EQ(host->activeScreenName(), std::optional<std::string>("Main"));

    // The popup can be shown again after it has closed, and the handler is passed anew with each
    // showing.
    host->ShowPopup("ExitConfirm", "Quit?", "Really quit", handler);
    Step();
    Tap(Vector2(300.f, 400.f), Vector2(300.f, 400.f));
    // The list was not emptied between the two showings, so it holds the earlier Cancel followed
    // by the new Ok.
    EXPECT_EQ(results, (std::vector<E_PopupResultCode>{E_PopupResultCode::Cancel, E_PopupResultCode::Ok}));
}

TEST_F(StockPopupTest, PopupsWithoutTheirPivotStayInert) {
    engine::SceneObject& object = engine::SceneObject::Create("OkDialogScreen");
    // Both popups sit on one object. The warning names the object and not the popup, so the same
    // text is counted twice below. The tree holds only the exit popup's pivot, so neither finds
    // its own.
    auto& ok = object.AddComponent<game::GuiOkDialog>();
    auto& confirm = object.AddComponent<game::ConfirmDialog>();
    ShowLayout();
    engine::LogCapture quiet;
    ok.Screen_Init(host);
    confirm.Screen_Init(host);
    EXPECT_FALSE(ok.isInitialized());
    EXPECT_FALSE(confirm.isInitialized());
    EXPECT_EQ(quiet.Count(engine::LogLevel::Warning, "Screen OkDialogScreen was not initialized correctly"), 2);
}

TEST_F(GuiScreensTest, HelpersLogAndReturnNothingForWhatIsMissing) {
    game::GUIBase_Pivot& inner = MakePivot("Inner", pivot->Owner());
    // A second layout of the same name, one level deeper under the same pivot, to show which of
    // the two a look-up returns.
    game::GUIBase_Layout& duplicate = MakeLayout("Layout", inner.Owner(), 3);
    game::GUIBase_Widget& plain = MakeWidget("Plain", layout->Owner(), Vector2(10.f, 10.f), 4.f, 4.f, 0);
    game::GUIBase_Widget& buttonWidget = MakeWidget("Button", layout->Owner(), Vector2(50.f, 10.f), 4.f, 4.f, 0);
    auto& button = buttonWidget.Owner().AddComponent<game::GUIBase_Button>();
    game::GUIBase_Label& caption = MakeLabel("Caption", Vector2(0.f, 0.f), "x");
    // GetChildLabel searches below a widget, so the label has to hang under the button and not
    // beside it.
    caption.GetTransform().SetParent(&buttonWidget.GetTransform(), false);
    game::GUIBase_Widget& hiddenWidget = MakeWidget("Hidden", buttonWidget.Owner(), Vector2(0.f, 0.f), 1.f, 1.f, 0);
    hiddenWidget.Owner().AddComponent<game::GUIBase_Label>();
    // This object does have a label. Being inactive is what makes the look-up treat it as missing.
    hiddenWidget.Owner().SetActive(false);
    Step();

    using game::GuiBaseUtils;
    EXPECT_EQ(GuiBaseUtils::GetLayout("Layout", pivot), layout);  // the first in depth-first order
    EXPECT_NE(GuiBaseUtils::GetLayout("Layout", pivot), &duplicate);
    // Each row is a call that must return null, with the one message it has to log. An empty
    // message asks for no warning or error at all, and the level is then not used.
    const struct {
        const char* what;
        // Lets lambdas with different bodies share one table. They refer to locals of the test and
        // run before it ends.
        std::function<bool()> returnsNull;
        engine::LogLevel level;
        std::string message;  // empty: nothing logged
    } cases[] = {
        {"layout without pivot", [&] { return !GuiBaseUtils::GetLayout("Layout", nullptr); }, engine::LogLevel::Error,
         "Can't find layout 'Layout'"},
        {"missing button", [&] { return !GuiBaseUtils::GetButton(layout, "Nope"); }, engine::LogLevel::Warning,
         "Can't find widget 'Nope"},
        {"widget without button", [&] { return !GuiBaseUtils::GetButton(layout, "Plain"); }, engine::LogLevel::Error,
         ""},
        {"register on a widget without button",
         [&] { return !GuiBaseUtils::RegisterButtonDelegate(layout, "Plain", nullptr, game::GUIBase_Button::ReleaseDelegate{}); },
         engine::LogLevel::Error, "Widget 'Plain' is not GUIBase_Button"},
        {"register on a missing widget",
         [&] { return !GuiBaseUtils::RegisterButtonDelegate(layout, "Nope", nullptr, nullptr, nullptr); },
         engine::LogLevel::Error, "Can't find widget 'Nope"},
        {"label on an inactive object", [&] { return !GuiBaseUtils::GetChildLabel(&buttonWidget, "Hidden"); },
         engine::LogLevel::Warning, "Can't find widget 'Hidden"},
        {"missing enum", [&] { return !GuiBaseUtils::PrepareEnum(layout, "Nope", nullptr); }, engine::LogLevel::Error,
         "Can't find widget 'Nope"},
        {"slider of a plain widget", [&] { return !GuiBaseUtils::RegisterSliderDelegate(layout, "Plain", nullptr); },
         engine::LogLevel::Error, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A new capture for each case, so a message from one row cannot be counted in the next.
        engine::LogCapture quiet;
        EXPECT_TRUE(c.returnsNull());
        if (c.message.empty()) {
            EXPECT_EQ(quiet.Count(engine::LogLevel::Warning) + quiet.Count(engine::LogLevel::Error), 0) << quiet.Text();
        } else {
            // Exactly one message at the given level: a missing one fails the case, and so does
            // one logged twice.
            EXPECT_EQ(quiet.Count(c.level, c.message), 1) << quiet.Text();
        }
    }
    EXPECT_EQ(GuiBaseUtils::GetChildLabel(&buttonWidget, "Caption"), &caption);
    int touches = 0;
    // Registering returns the button that took the delegate, so a caller can tell success from the
    // null results above. The delegate itself is not set off here.
    EXPECT_EQ(GuiBaseUtils::RegisterButtonDelegate(layout, "Button", [&] { ++touches; }, nullptr), &button);
    (void)plain;

    // Every widget of a pivot follows it, whatever its own layout does.
    GuiBaseUtils::ShowPivotWidgets(pivot, true);
    // The widgets' visibility is checked after a frame has run, not straight after the call.
    Step();
    EXPECT_TRUE(plain.IsVisible());
    EXPECT_TRUE(pivot->IsVisible());
}

}  // namespace
}  // namespace test
