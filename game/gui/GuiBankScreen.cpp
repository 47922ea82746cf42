/*
 * Runs one menu screen whose page buttons change caption once their page is listed in the player's
 * record. OnGUI_Init has to come first: it finds the layout, binds the buttons and fills the four
 * SiteData entries that the later calls read. OnGUI_Show then displays the layout and rewrites the
 * captions from those entries. A page button only stores its page in m_VisitingSite and sets
 * m_LoggedIn, and OnApplicationPause uses the pair to decide whether to post a notice.
 */
#include "game/gui/GuiBankScreen.h"

#include <algorithm>
#include <vector>

#include "game/core/Game.h"
#include "game/foundation/Etcetera.h"
#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/GuiBaseUtils.h"
#include "game/gui/QVGuiManager.h"
#include "game/gui/TextDatabase.h"
#include "game/playerdata/PlayerPersistantInfo.h"

namespace game {
namespace {

// The strings are the keys used by the level data, so a member can be renamed freely only while
// its string stays the same.
const auto s_type = ComponentType<GuiBankScreen>("GuiBankScreen")
                        .Field("TwitterQVG_ID", &GuiBankScreen::TwitterQVG_ID)
                        .Field("FacebookQVG_ID", &GuiBankScreen::FacebookQVG_ID)
                        .Field("FacebookKV_ID", &GuiBankScreen::FacebookKV_ID)
                        .Field("FacebookLB_ID", &GuiBankScreen::FacebookLB_ID);

constexpr const char* kPivot = "CityScreens";
constexpr const char* kLayout = "Bank";

// Gives an empty string without a text database, which RefreshButton takes as "leave the caption
// alone".
std::string TextOf(int id) {
    const TextDatabase* texts = TextDatabase::GetInstance();
    return texts != nullptr ? texts->Item(id) : std::string();
}

// The record's stored list of a network; empty without a record.
std::vector<std::string> StoredSites(bool twitter) {
    const Game* game = Game::Instance();
    if (game == nullptr) return {};
    const PPIBankData& bank = game->PlayerPersistentInfo().BankData;
    return twitter ? bank.TwitterSites : bank.FacebookSites;
}

}  // namespace

GuiBankScreen* GuiBankScreen::Instance() {
    return s_Instance.Get();
}

void GuiBankScreen::Awake() {
    s_Instance = this;
}

void GuiBankScreen::OnDestroy() {
    // A later Awake may have replaced the pointer, so only the current holder clears it.
    if (s_Instance.Get() == this) s_Instance = nullptr;
}

void GuiBankScreen::OnGUI_Init() {
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    GUIBase_Layout* layout = m_ScreenLayout.Get();
    const Ref<GuiBankScreen> self = this;
    // The handler holds a Ref and resolves it at each press, so a press does nothing once the Ref
    // yields null.
    const auto on = [self](void (GuiBankScreen::*handler)()) {
        return GUIBase_Button::ReleaseDelegate2([self, handler](GUIBase_Widget*) {
            if (GuiBankScreen* bank = self.Get()) (bank->*handler)();
        });
    };
    PrepareButton(layout, "ButtonClose", nullptr, on(&GuiBankScreen::OnClose));
    PrepareButton(layout, "ButtonBanner", nullptr, on(&GuiBankScreen::OnButtonAdBanner));
    m_ButtonFBKV = PrepareButton(layout, "ButtonFBKV", nullptr, on(&GuiBankScreen::OnButtonFBKV));
    m_ButtonFBQVG = PrepareButton(layout, "ButtonFBQVG", nullptr, on(&GuiBankScreen::OnButtonFBQVG));
    m_ButtonFBLB = PrepareButton(layout, "ButtonFBLB", nullptr, on(&GuiBankScreen::OnButtonFBLB));
    m_ButtonTwitter = PrepareButton(layout, "ButtonTwitter", nullptr, on(&GuiBankScreen::OnButtonTwitter));
    // MakeSite copies the button reference, so it must follow the PrepareButton calls; otherwise
    // the entry would lack its button and RefreshButton would skip it.
    MakeSite(m_TwitterQVG, TwitterQVG_ID, true, m_ButtonTwitter.Get(), TextID_Rewarded_TWQVG);
    MakeSite(m_FacebookQVG, FacebookQVG_ID, false, m_ButtonFBQVG.Get(), TextID_Rewarded_FBQVG);
    MakeSite(m_FacebookKV, FacebookKV_ID, false, m_ButtonFBKV.Get(), TextID_Rewarded_FBKV);
    MakeSite(m_FacebookLB, FacebookLB_ID, false, m_ButtonFBLB.Get(), TextID_Rewarded_FBLB);
    SetInitialized(true);
}

// The match is exact and case-sensitive: with "a" and "b" stored, the id "b" counts as rewarded
// and "B" does not.
void GuiBankScreen::MakeSite(SiteData& site, const std::string& id, bool inTwitter, GUIBase_Button* button,
                             int textId) {
    const std::vector<std::string> stored = StoredSites(inTwitter);
    site.m_ID = id;
    // A page without an id is never taken for a rewarded one.
    site.m_Rewarded = !id.empty() && std::find(stored.begin(), stored.end(), id) != stored.end();
    site.m_Button = button;
    site.m_ButtonRewardedLabel = TextOf(textId);
}

void GuiBankScreen::OnGUI_Show() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_ScreenLayout.Get(), true);
    RefreshButton(m_TwitterQVG);
    RefreshButton(m_FacebookQVG);
    RefreshButton(m_FacebookKV);
    RefreshButton(m_FacebookLB);
    // m_LoggedIn may still be true here; the null page alone is enough to stop OnApplicationPause,
    // and the next press sets both again.
    m_VisitingSite = nullptr;
}

// Captions are only ever overwritten here, never restored, and a label that isn't found is
// skipped.
void GuiBankScreen::RefreshButton(const SiteData& site) {
    GUIBase_Button* button = site.m_Button.Get();
    if (!site.m_Rewarded || button == nullptr || site.m_ButtonRewardedLabel.empty()) return;
    GUIBase_Widget* widget = button->Widget();
    for (const char* name : {"Button_Caption", "Button_CaptionDisabled"})
        if (GUIBase_Label* label = GuiBaseUtils::GetChildLabel(widget, name))
            label->SetNewText(site.m_ButtonRewardedLabel);
}

void GuiBankScreen::OnGUI_Hide() {
    if (QVGuiManager* manager = QVGuiManager::Instance()) manager->ShowLayout(m_ScreenLayout.Get(), false);
}

void GuiBankScreen::OnGUI_Enable() {
    if (GUIBase_Layout* layout = m_ScreenLayout.Get()) layout->EnableControls(true);
}

void GuiBankScreen::OnGUI_Disable() {
    if (GUIBase_Layout* layout = m_ScreenLayout.Get()) layout->EnableControls(false);
}

void GuiBankScreen::OnClose() {
    if (IScreenOwner* owner = OwnerMenu()) owner->Back();
}

void GuiBankScreen::VisitSite(SiteData& site) {
    m_VisitingSite = &site;
    m_LoggedIn = true;
}

void GuiBankScreen::OnApplicationPause(bool paused) {
    // After a press, the pause call (true) returns with the flag kept, the resume call (false)
    // clears it and posts the notice, and a second resume stops at the cleared flag until another
    // press.
    if (paused || m_VisitingSite == nullptr || m_VisitingSite->m_Rewarded || !m_LoggedIn) return;
    m_LoggedIn = false;
    Etcetera::ShowActivityNotification(TextOf(TextID_CheckingStatus));
}

}  // namespace game
