/*
 * Connects the options panel's buttons and sliders to the static values of GuiOptions. Start finds
 * the controls and attaches the listeners; each handler changes the stored value first, then
 * refreshes its label or slider and, where needed, tells the music, the device settings or the
 * touch controls. OnEnable reads everything back from GuiOptions, so the panel holds no copy of
 * the settings. Close saves them, and in the city it also undoes what opening the panel changed.
 * IsIngame separates the mission's panel from the city's, which offer different buttons.
 */
#include "game/hud/MainOption.h"

#include <algorithm>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/characters/ComponentPlayer.h"
#include "game/city/CityManager.h"
#include "game/characters/Player.h"
#include "game/characters/PlayerControlsTouch.h"
#include "game/core/MusicManager.h"
#include "game/foundation/DeviceInfo.h"
#include "game/foundation/GraphicsDetailsUtl.h"
#include "game/foundation/GuiOptions.h"
#include "game/gui/EUIManager.h"
#include "game/gui/TextDatabase.h"
#include "game/hud/GuiCustomizeControls.h"

namespace game {
namespace {

using OptionType = MainOption::OptionType;

// The strings are the values scene data uses for optionType.
const EnumType<OptionType> s_optionType("MainOption.OptionType",
                                        {{"MainOption", OptionType::MainOption},
                                         {"IngameOption", OptionType::IngameOption}});

// Field and method names are looked up as spelled here, so the mixed case of Index1 and index2 has
// to be kept in step with the scene data.
const auto s_type = ComponentType<MainOption>("MainOption")
                        .Field("currentPage", &MainOption::currentPage)
                        .Field("optionType", &MainOption::optionType)
                        .Field("Caption", &MainOption::Caption)
                        .Field("closeBtn", &MainOption::closeBtn)
                        .Field("Index1", &MainOption::Index1)
                        .Field("ControlSchemeVal", &MainOption::ControlSchemeVal)
                        .Field("AimSensitivitySlider", &MainOption::AimSensitivitySlider)
                        .Field("InvertVerticalBtn", &MainOption::InvertVerticalBtn)
                        .Field("LeftHandAimBtn", &MainOption::LeftHandAimBtn)
                        .Field("HelpButton", &MainOption::HelpButton)
                        .Field("AccountButton", &MainOption::AccountButton)
                        .Field("CustomizeLayoutButton", &MainOption::CustomizeLayoutButton)
                        .Field("index2", &MainOption::index2)
                        .Field("MusicVolumeSlider", &MainOption::MusicVolumeSlider)
                        .Field("EnableMusicBtn", &MainOption::EnableMusicBtn)
                        .Field("GraphicDetailsText", &MainOption::GraphicDetailsText)
                        .Field("DetectGraphicButton", &MainOption::DetectGraphicButton)
                        .Field("prevBtn", &MainOption::prevBtn)
                        .Field("nextBtn", &MainOption::nextBtn)
                        .Field("resetBtn", &MainOption::resetBtn)
                        .Method("Close", &MainOption::Close)
                        .Method("ChangePage", &MainOption::ChangePage)
                        .Method("ResetOptions", &MainOption::ResetOptions);

constexpr int kLowestGrade = 0;
constexpr int kHighestSteppedGrade = 2;  // the buttons step Low..High; UltraHigh comes from detection
constexpr int kUltraHigh = 3;

// The first text under a button's object, or null.
engine::Text* FirstText(const Ref<engine::Button>& button) {
    engine::Button* live = button.Get();
    return live != nullptr ? live->Owner().GetComponentInChildren<engine::Text>(true) : nullptr;
}

// The buttons among the children of `parent`: every one, or those whose names end with `ending`.
std::vector<engine::Button*> ChildButtons(const Transform* parent, const char* ending = nullptr) {
    std::vector<engine::Button*> found;
    if (parent == nullptr) return found;
    for (Transform* child : parent->Children()) {
        engine::Button* button = child->Owner().GetComponent<engine::Button>();
        if (button == nullptr) continue;
        const std::string& name = child->Owner().Name();
        if (ending == nullptr || (!name.empty() && name.back() == ending[0])) found.push_back(button);
    }
    return found;
}

template <class T>
const Transform* ParentOf(const Ref<T>& ref, int levels) {
    const T* live = ref.Get();
    const Transform* t = live != nullptr ? &live->GetTransform() : nullptr;
    for (int i = 0; i < levels && t != nullptr; ++i) t = t->Parent();
    return t;
}

void ApplyMusic() {
    if (MusicManager* music = MusicManager::Instance()) music->ApplyOptionsChange();
}

void RebuildTouchSticks() {
    // Only an active player with PlayerControlsTouch has sticks to rebuild; in the city or with
    // other controls this does nothing.
    if (ComponentPlayer* player = Player::Instance())
        if (auto* touch = dynamic_cast<PlayerControlsTouch*>(player->Controls.TouchControls.get()))
            touch->OnControlSchemeChange();
}

}  // namespace

// The on/off labels are found through their buttons, so these references must be filled before
// ShowValues runs; an empty one is skipped there and its label stays as it was.
void MainOption::Awake() {
    invertText = FirstText(InvertVerticalBtn);
    leftHandText = FirstText(LeftHandAimBtn);
    enableMusicText = FirstText(EnableMusicBtn);
}

// Keeps the button together with its listener token, which OnDestroy needs to detach it. A null
// button is ignored, so callers can pass controls the scene does not have.
void MainOption::Listen(engine::Button* button, std::function<void()> action) {
    if (button == nullptr) return;
    m_Clicks.emplace_back(Ref<engine::Button>(button), button->onClick.AddListener(std::move(action)));
}

// Binds a handler through a Ref rather than this, so a click that arrives after the panel is
// destroyed does nothing.
void MainOption::Listen(engine::Button* button, void (MainOption::*action)()) {
    const Ref<MainOption> self(this);
    Listen(button, [self, action] {
        if (MainOption* live = self.Get()) (live->*action)();
    });
}

void MainOption::Start() {
    // A second run would attach every listener twice, and a toggle clicked once would then flip
    // twice and appear dead.
    if (m_Started) return;
    m_Started = true;
    const Ref<MainOption> self(this);
    // Does for a lambda with its own arguments what the second Listen does for a plain handler:
    // the panel is looked up at the click and the call is dropped if it is gone.
    const auto bound = [self](auto&& call) {
        return [self, call] {
            if (MainOption* live = self.Get()) call(*live);
        };
    };
    Listen(closeBtn.Get(), &MainOption::Close);
    Listen(prevBtn.Get(), &MainOption::ChangePage);
    Listen(nextBtn.Get(), &MainOption::ChangePage);
    Listen(resetBtn.Get(), &MainOption::ResetOptions);
    // With two schemes, previous and next lead to the same result, so every button of the row gets
    // the same toggle.
    for (engine::Button* button : ChildButtons(ParentOf(ControlSchemeVal, 2)))
        Listen(button, &MainOption::ToggleControlScheme);
    // The level counts follow the scene's layout: the volume slider sits directly in its row, the
    // other controls one level deeper. Moving a control in the hierarchy means changing its count,
    // otherwise its step buttons are not found.
    const Transform* sensitivityRow = ParentOf(AimSensitivitySlider, 2);
    for (engine::Button* button : ChildButtons(sensitivityRow, "-"))
        Listen(button, bound([](MainOption& o) { o.StepSensitivityBy(-StepSensitivity); }));
    for (engine::Button* button : ChildButtons(sensitivityRow, "+"))
        Listen(button, bound([](MainOption& o) { o.StepSensitivityBy(StepSensitivity); }));
    // Maps the slider's 0 to 1 onto the sensitivity range; ShowSensitivity is the exact inverse.
    // If the range ran from 1 to 5, a slider at 0.5 would store 3. Only static data is written, so
    // no reference to the panel is needed.
    if (engine::Slider* slider = AimSensitivitySlider.Get())
        m_Changes.emplace_back(AimSensitivitySlider, slider->onValueChanged.AddListener([](float v) {
            GuiOptions::sensitivity = v * (MaxSensitivity - MinSensitivity) + MinSensitivity;
        }));
    Listen(InvertVerticalBtn.Get(), &MainOption::ToggleInvert);
    Listen(LeftHandAimBtn.Get(), &MainOption::ToggleLeftHand);
    const Transform* volumeRow = ParentOf(MusicVolumeSlider, 1);
    for (engine::Button* button : ChildButtons(volumeRow, "-"))
        Listen(button, bound([](MainOption& o) { o.StepVolumeBy(-StepMusicVolume); }));
    for (engine::Button* button : ChildButtons(volumeRow, "+"))
        Listen(button, bound([](MainOption& o) { o.StepVolumeBy(StepMusicVolume); }));
    if (engine::Slider* slider = MusicVolumeSlider.Get())
        m_Changes.emplace_back(MusicVolumeSlider, slider->onValueChanged.AddListener([self](float v) {
            if (MainOption* live = self.Get()) live->ChangeVolume(v);
        }));
    Listen(EnableMusicBtn.Get(), &MainOption::ToggleMusic);
    const Transform* graphicsRow = ParentOf(GraphicDetailsText, 2);
    for (engine::Button* button : ChildButtons(graphicsRow, "-"))
        Listen(button, bound([](MainOption& o) { o.StepGraphicsBy(-1); }));
    for (engine::Button* button : ChildButtons(graphicsRow, "+"))
        Listen(button, bound([](MainOption& o) { o.StepGraphicsBy(1); }));
    Listen(DetectGraphicButton.Get(), &MainOption::DetectGraphics);
    // Help and account lead to city screens, so in a mission their buttons get no listener;
    // ShowModeButtons hides them there as well.
    if (!IsIngame()) Listen(HelpButton.Get(), &MainOption::OpenHelp);
    if (!IsIngame()) Listen(AccountButton.Get(), &MainOption::OpenAccount);
    Listen(CustomizeLayoutButton.Get(), &MainOption::OpenLayoutEditor);
}

// Settings can change while the panel is hidden, for example in the layout editor, so values, page
// and buttons are all refreshed each time it appears. The city's fires go off here and come back
// in Close, which must stay a pair.
void MainOption::OnEnable() {
    ShowValues();
    ShowPage(currentPage);
    ShowModeButtons();
    if (!IsIngame())
        if (EUIManager* city = EUIManager::Instance()) city->ShowFires(false);
}

// Buttons and sliders may already be gone, so each Ref is resolved before its token is removed.
void MainOption::OnDestroy() {
    for (auto& [button, token] : m_Clicks)
        if (engine::Button* live = button.Get()) live->onClick.RemoveListener(token);
    for (auto& [slider, token] : m_Changes)
        if (engine::Slider* live = slider.Get()) live->onValueChanged.RemoveListener(token);
    m_Clicks.clear();
    m_Changes.clear();
}

// Without a live text or a text database the label keeps its current content.
void MainOption::ShowText(const Ref<engine::Text>& text, int id) {
    engine::Text* live = text.Get();
    const TextDatabase* texts = TextDatabase::GetInstance();
    if (live != nullptr && texts != nullptr) live->SetText(texts->Item(id));
}

void MainOption::ShowOnOff(const Ref<engine::Text>& text, bool on) {
    ShowText(text, on ? kOnText : kOffText);
}

void MainOption::ShowGraphicsText() {
    const int grade = GuiOptions::graphicDetail;
    // The check guards the index into kGraphicsTexts. A grade outside 0 to 2, such as kUltraHigh,
    // leaves the label as it was.
    if (grade >= kLowestGrade && grade <= kHighestSteppedGrade)
        ShowText(GraphicDetailsText, kGraphicsTexts[grade]);
}

// Turns the stored value back into the slider's 0 to 1; in a range from 1 to 5, a sensitivity of 3
// puts the slider at 0.5.
void MainOption::ShowSensitivity() {
    if (engine::Slider* slider = AimSensitivitySlider.Get())
        slider->SetValue((GuiOptions::sensitivity - MinSensitivity) / (MaxSensitivity - MinSensitivity));
}

void MainOption::ShowVolume() {
    if (engine::Slider* slider = MusicVolumeSlider.Get()) slider->SetValue(GuiOptions::musicVolume);
}

void MainOption::ShowValues() {
    if (GuiOptions::m_ControlScheme == GuiOptions::E_ControlScheme::Scheme1)
        ShowText(ControlSchemeVal, kScheme1Text);
    if (GuiOptions::m_ControlScheme == GuiOptions::E_ControlScheme::Scheme2)
        ShowText(ControlSchemeVal, kScheme2Text);
    ShowSensitivity();
    ShowOnOff(invertText, GuiOptions::invertYAxis);
    ShowOnOff(leftHandText, GuiOptions::leftHandAiming);
    ShowOnOff(enableMusicText, GuiOptions::musicOn);
    ShowVolume();
    ShowGraphicsText();
}

// Page 0 is the first page and any other number shows the second. Each object is switched only
// when its state is wrong: index2 should be the opposite of `first`, so being equal to it is what
// calls for a change.
void MainOption::ShowPage(int page) {
    const bool first = page == 0;
    if (SceneObject* p = Index1.Get(); p != nullptr && p->ActiveSelf() != first) p->SetActive(first);
    if (SceneObject* p = index2.Get(); p != nullptr && p->ActiveSelf() == first) p->SetActive(!first);
    ShowText(Caption, first ? kCaptionPage0 : kCaptionPage1);
}

void MainOption::ShowModeButtons() {
    // The help page belongs to the city (in a mission the pause menu has its own help), the layout
    // editor to a mission: each button shows only where it does something.
    if (engine::Button* help = HelpButton.Get(); help != nullptr && help->Owner().ActiveSelf() == IsIngame())
        help->Owner().SetActive(!IsIngame());
    if (engine::Button* account = AccountButton.Get(); account != nullptr && account->Owner().ActiveSelf() == IsIngame())
        account->Owner().SetActive(!IsIngame());
    engine::Button* button = CustomizeLayoutButton.Get();
    if (button == nullptr) return;
    const GuiCustomizeControls* editor = GuiCustomizeControls::Instance();
    // The editor must exist and be initialised, the same conditions OpenLayoutEditor checks before
    // it opens.
    const bool offered = IsIngame() && editor != nullptr && editor->Initialised();
    if (button->Owner().ActiveSelf() != offered) button->Owner().SetActive(offered);
}

// Serves both the previous and the next button: with two pages, either direction reaches the other
// one.
void MainOption::ChangePage() {
    currentPage = currentPage == 0 ? 1 : 0;
    ShowPage(currentPage);
}

void MainOption::ToggleControlScheme() {
    GuiOptions::m_ControlScheme = GuiOptions::m_ControlScheme == GuiOptions::E_ControlScheme::Scheme1
                                      ? GuiOptions::E_ControlScheme::Scheme2
                                      : GuiOptions::E_ControlScheme::Scheme1;
    ShowValues();
    // Comes after the new scheme is stored, so the sticks are rebuilt from the new value and not
    // the old one.
    RebuildTouchSticks();
}

void MainOption::StepSensitivityBy(float step) {
    // Clamping keeps the stored value in the range the slider can show, so repeated steps at
    // either end have no effect.
    GuiOptions::sensitivity = std::clamp(GuiOptions::sensitivity + step, MinSensitivity, MaxSensitivity);
    ShowSensitivity();
}

// Shared by the slider, the step buttons and the music toggle. It does not move the slider,
// because the slider may be the caller; StepVolumeBy does that itself.
void MainOption::ChangeVolume(float volume) {
    GuiOptions::musicVolume = volume;
    ApplyMusic();
}

void MainOption::StepVolumeBy(float step) {
    ChangeVolume(std::clamp(GuiOptions::musicVolume + step, 0.f, 1.f));
    ShowVolume();
}

void MainOption::ToggleInvert() {
    GuiOptions::invertYAxis = !GuiOptions::invertYAxis;
    ShowOnOff(invertText, GuiOptions::invertYAxis);
}

void MainOption::ToggleLeftHand() {
    // Through the store's setter, so the saved control offsets are mirrored with the flag.
    GuiOptions::SetNewLeftHandAiming(!GuiOptions::leftHandAiming);
    ShowOnOff(leftHandText, GuiOptions::leftHandAiming);
}

void MainOption::ToggleMusic() {
    GuiOptions::musicOn = !GuiOptions::musicOn;
    ShowOnOff(enableMusicText, GuiOptions::musicOn);
    // The volume stays the same; the call is made so that the music manager picks up the changed
    // on/off flag.
    ChangeVolume(GuiOptions::musicVolume);
    PlatformLog::Info(std::string("= ") + (GuiOptions::musicOn ? "True" : "False"));
}

// Grade 3 is accepted only where IsTegra3 holds; elsewhere it becomes 2 if the current grade is 0,
// and 0 otherwise. Only detection can ask for it, since StepGraphicsBy stays within 0 to 2.
void MainOption::ChangeGraphics(int value) {
    if (value == kUltraHigh && !GraphicsDetailsUtl::IsTegra3())
        value = GuiOptions::graphicDetail == 0 ? 2 : 0;
    GuiOptions::graphicDetail = value;
    // The grade takes effect through DeviceInfo, so storing it alone would change the label but
    // not the rendering settings.
    DeviceInfo::Initialize(GuiOptions::graphicDetail);
}

// Steps around a ring of three grades: from 2, +1 gives 3 and wraps to 0; from 0, -1 wraps to 2.
// From kUltraHigh, -1 gives 2 and +1 gives 4, which also wraps to 0.
void MainOption::StepGraphicsBy(int step) {
    int value = GuiOptions::graphicDetail + step;
    if (value < kLowestGrade) value = kHighestSteppedGrade;
    if (value > kHighestSteppedGrade) value = kLowestGrade;
    ChangeGraphics(value);
    ShowGraphicsText();
}

void MainOption::DetectGraphics() {
    ChangeGraphics(GuiOptions::GetDefaultGraphics());
    ShowGraphicsText();
}

void MainOption::ResetOptions() {
    GuiOptions::ResetToDefaults();
    // The default grade shown is the one in force.
    DeviceInfo::Initialize(GuiOptions::graphicDetail);
    ShowValues();
}

void MainOption::OpenHelp() {
    if (EUIManager* city = EUIManager::Instance())
        if (SceneObject* help = city->helpPanel.Get()) help->SetActive(true);
}

void MainOption::OpenLayoutEditor() {
    GuiCustomizeControls* editor = GuiCustomizeControls::Instance();
    // Tested before anything is changed, because hiding the panel without an editor to bring it
    // back would leave the player with neither.
    if (!IsIngame() || editor == nullptr || !editor->Initialised()) return;
    // The editor is drawn in the panel's place; confirming brings the panel back, and the editor's
    // own return (to the own-GUI options screen) is put back first.
    GuiCustomizeControls::CustomizeHideDelegate previous = editor->m_OnHideDelegate;
    const Ref<MainOption> self(this);
    const Ref<GuiCustomizeControls> editorRef(editor);
    editor->m_OnHideDelegate = [self, editorRef, previous] {
        if (GuiCustomizeControls* live = editorRef.Get()) live->m_OnHideDelegate = previous;
        if (MainOption* panel = self.Get()) panel->Owner().SetActive(true);
    };
    // Hides the object directly instead of calling Close, since the panel is only set aside:
    // nothing is saved yet, and the editor's hide delegate activates it again.
    Owner().SetActive(false);
    editor->Show();
}

void MainOption::OpenAccount() {
    if (IsIngame()) return;
    // Close comes first so that the settings are saved and the city map has resumed before the
    // city is told to open the hideout.
    Close();
    if (CityManager* city = CityManager::Instance()) city->HideoutActivated();
}

// The one place in the panel that writes the options out; the handlers change GuiOptions in memory
// and leave saving to this step. In a mission it ends after hiding the panel, because the fires
// and the map belong to the city.
void MainOption::Close() {
    GuiOptions::Save();
    Preferences::Save();
    ApplyMusic();
    Owner().SetActive(false);
    if (IsIngame()) return;
    if (EUIManager* city = EUIManager::Instance()) city->ShowFires(true);
    // The bottom bar's settings suspended the map; the panel gives it back.
    if (CityManager* city = CityManager::Instance()) city->OnCityMapResume();
}

}  // namespace game
