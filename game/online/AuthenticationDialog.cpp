/*
 * Starts the local user's sign-in when the popup opens, then polls its status and reports the
 * outcome. OnGUI_Update acts only when the status differs from lastAuthStatus, so an end state
 * that persists sends its result once per showing. The OK button stays disabled until the sign-in
 * has succeeded or failed, and then leads back through the owning menu.
 */
#include "game/online/AuthenticationDialog.h"

#include "game/gui/GUIBase_Label.h"
#include "game/gui/GUIBase_Layout.h"
#include "game/gui/GUIBase_Pivot.h"
#include "game/gui/GUIBase_Widget.h"
#include "game/gui/IScreenOwner.h"

namespace game {
namespace {

const auto s_type = ComponentType<AuthenticationDialog>("AuthenticationDialog");

using Status = CloudUser::E_AuthenticationStatus;

}  // namespace

GUIBase_Label* AuthenticationDialog::TextLabel() const {
    return m_Text.Get();
}

void AuthenticationDialog::OnGUI_Init() {
    m_ScreenPivot = GetPivot(kPivot);
    m_ScreenLayout = GetLayout(kPivot, kLayout);
    const Ref<AuthenticationDialog> self = this;
    // The Ref is resolved at the click, and a popup that is gone or has no owner ignores it.
    m_OkButton = PrepareButton(m_ScreenLayout.Get(), "OK_Button", nullptr, [self](GUIBase_Widget*) {
        if (AuthenticationDialog* popup = self.Get())
            if (IScreenOwner* owner = popup->OwnerMenu()) owner->Back();
    });
    m_Text = PrepareLabel(m_ScreenLayout.Get(), "Text_Label");
    SetInitialized(true);
}

void AuthenticationDialog::OnGUI_Show() {
    BasePopupScreen::OnGUI_Show();
    if (CloudUser* user = CloudUser::instance()) user->AuthenticateLocalUser();
    // Forgets the status of an earlier showing. If the user is already at Ok when the popup opens
    // again, the next update still sees a change from None to Ok and sends the result.
    lastAuthStatus = Status::None;
    if (GUIBase_Label* text = m_Text.Get()) text->SetNewText("");
    RefreshOkButton();
}

void AuthenticationDialog::OnGUI_Hide() {
    BasePopupScreen::OnGUI_Hide();
}

void AuthenticationDialog::OnGUI_Update() {
    const CloudUser* user = CloudUser::instance();
    // Without a user object the status counts as Failed, so the popup reports a failure and
    // enables OK instead of waiting for a sign-in that cannot come.
    const Status status = user != nullptr ? user->authenticationStatus() : Status::Failed;
    if (status == lastAuthStatus) return;
    lastAuthStatus = status;
    GUIBase_Label* text = m_Text.Get();
    switch (status) {
        case Status::InProgress:
            if (text != nullptr) text->SetNewText(AUTHENTICATION_IN_PROGRESS);
            break;
        case Status::RetrievingPPI:
            if (text != nullptr) text->SetNewText(AUTHENTICATION_GET_PPI);
            break;
        case Status::Ok:
            if (text != nullptr) text->SetNewText(AUTHENTICATION_OK);
            // The button is refreshed before the result goes out, so the receiver finds the popup
            // in its final state. The return then skips the refresh after the switch; the Failed
            // case does the same.
            RefreshOkButton();
            SendResult(E_PopupResultCode::Success);
            return;
        case Status::Failed:
            if (text != nullptr) text->SetNewText(AUTHENTICATION_FAILED);
            RefreshOkButton();
            SendResult(E_PopupResultCode::Failed);
            return;
        case Status::None:
            break;
    }
    RefreshOkButton();
}

void AuthenticationDialog::RefreshOkButton() {
    GUIBase_Button* ok = m_OkButton.Get();
    if (ok == nullptr) return;
    const bool ended = lastAuthStatus == Status::Ok || lastAuthStatus == Status::Failed;
    ok->SetDisabled(!ended);
    // The colour is set along with the disabled flag, and both follow the same condition, so they
    // must change together.
    if (GUIBase_Widget* w = ok->Widget()) w->m_Color = ended ? kOkEnabledColor : kOkDisabledColor;
}

}  // namespace game
