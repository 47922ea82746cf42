#pragma once
// The bank of the city's own-GUI menu host (registered there as "Bank"), on the layout "Bank" of
// the pivot "CityScreens": a close button, an advertising banner button (no action) and one button
// per social-network page: the maker's games page on Twitter and on Facebook, the game's own page
// and another game's page on Facebook. A page listed in the record's bank data (FacebookSites or
// TwitterSites, read once at initialisation) shows its rewarded caption on the button's labels
// "Button_Caption" and "Button_CaptionDisabled"; an empty caption keeps the layout's.
//
// The screen grants nothing. A page button records the page; when the application comes back to
// the foreground afterwards, the platform's activity notice is asked for once with the
// checking-status text (Etcetera::ShowActivityNotification). Each show forgets the page; closing
// does not.
//
// Level data: {"type": "GuiBankScreen", "fields": {"TwitterQVG_ID": "...", "FacebookQVG_ID": "...",
// "FacebookKV_ID": "...", "FacebookLB_ID": "..."}} on an object of the city's GUI scene (the ids
// compared with the stored lists); the menu host registers the one of its scene.

#include <string>

#include "game/gui/BaseMenuScreen.h"

#include "game/gui/GUIBase_Button.h"
#include "game/gui/GUIBase_Layout.h"

namespace game {

class GUIBase_Layout;

class GuiBankScreen : public BaseMenuScreen {
public:
    static constexpr int TextID_CheckingStatus = 1011120;
    static constexpr int TextID_Rewarded_TWQVG = 1011071;
    static constexpr int TextID_Rewarded_FBQVG = 1011091;
    static constexpr int TextID_Rewarded_FBKV = 1011101;
    static constexpr int TextID_Rewarded_FBLB = 1011081;

    // One social-network page.
    class SiteData {
    public:
        std::string m_ID;                    // compared with the stored list of its network
        bool m_Rewarded = false;             // m_ID is in that list
        Ref<GUIBase_Button> m_Button;
        std::string m_ButtonRewardedLabel;   // the caption of a rewarded page
    };

    // The configured page ids.
    std::string TwitterQVG_ID;
    std::string FacebookQVG_ID;
    std::string FacebookKV_ID;
    std::string FacebookLB_ID;

    // The bank placed in the GUI scene; null without one.
    static GuiBankScreen* Instance();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    void OnGUI_Disable() override;
    void OnGUI_Enable() override;
    void OnGUI_Hide() override;
    void OnGUI_Init() override;
    void OnGUI_Show() override;

    void OnClose();
    void OnButtonAdBanner() {}
    void OnButtonFBKV() { VisitSite(m_FacebookKV); }
    void OnButtonFBQVG() { VisitSite(m_FacebookQVG); }
    void OnButtonFBLB() { VisitSite(m_FacebookLB); }
    void OnButtonTwitter() { VisitSite(m_TwitterQVG); }

    // The pages, as initialisation made them.
    SiteData& TwitterQVG() { return m_TwitterQVG; }
    SiteData& FacebookQVG() { return m_FacebookQVG; }
    SiteData& FacebookKV() { return m_FacebookKV; }
    SiteData& FacebookLB() { return m_FacebookLB; }

private:
    void MakeSite(SiteData& site, const std::string& id, bool inTwitter, GUIBase_Button* button, int textId);
    static void RefreshButton(const SiteData& site);
    void VisitSite(SiteData& site);

    static inline Ref<GuiBankScreen> s_Instance;
    Ref<GUIBase_Button> m_ButtonFBKV;
    Ref<GUIBase_Button> m_ButtonFBQVG;
    Ref<GUIBase_Button> m_ButtonFBLB;
    Ref<GUIBase_Button> m_ButtonTwitter;
    SiteData m_FacebookKV, m_FacebookQVG, m_FacebookLB;
    bool m_LoggedIn = false;  // a page button was pressed since the last notice
    Ref<GUIBase_Layout> m_ScreenLayout;
    SiteData m_TwitterQVG;
    SiteData* m_VisitingSite = nullptr;  // one of the four above; null after every show
};

}  // namespace game
