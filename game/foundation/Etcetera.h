#pragma once
// Platform prompts (review request, dialogs, web page, mail, busy notice). This platform offers
// none of them: every call returns at once, shows, opens and sends nothing, and the mail call
// reports success, so callers need no special case. The busy notice is logged instead, and its
// last text and the number shown are kept for whoever needs to know (tests).

#include <string>
#include <string_view>

namespace game {

class Etcetera {
public:
    static void Init() {}
    static void Done() {}
    static void AskForReview(std::string_view /*Title*/, std::string_view /*Message*/) {}
    // After `LauchCount` launches, at most once per `HoursBetween` hours.
    static void AskForReview(std::string_view /*Title*/, std::string_view /*Message*/, int /*LauchCount*/,
                             int /*HoursBetween*/) {}
    static void ShowDialog(std::string_view /*Title*/, std::string_view /*Message*/,
                           std::string_view /*TextOnButton*/) {}
    static void ShowDialog(std::string_view /*Title*/, std::string_view /*Message*/,
                           std::string_view /*TextOnButtonA*/, std::string_view /*TextOnButtonB*/) {}
    static void ShowPrompt(std::string_view /*Title*/, std::string_view /*Message*/, std::string_view /*FieldLabel*/,
                           std::string_view /*FieldText*/) {}
    static void ShowPrompt(std::string_view /*Title*/, std::string_view /*Message*/, std::string_view /*FieldLabel*/,
                           std::string_view /*FieldText*/, std::string_view /*Field2Label*/,
                           std::string_view /*Field2Text*/) {}
    static void ShowWeb(std::string_view /*URL*/) {}
    // True: the caller may treat the mail as handed over.
    static bool ShowEmailComposer(std::string_view /*Address*/, std::string_view /*Subject*/,
                                  std::string_view /*Message*/) {
        return true;
    }
    // Logs "Etcetera::ShowActivityNotification(): <message>" and counts the notice.
    static void ShowActivityNotification(std::string_view Message);
    static void HideActivityNotification() {}

    // The notices asked for since the start (or the last reset) and the last one's text.
    static int ActivityNotificationCount() { return s_ActivityNotifications; }
    static const std::string& LastActivityNotification() { return s_LastActivityNotification; }
    static void ResetActivityNotifications();

private:
    static inline int s_ActivityNotifications = 0;
    static inline std::string s_LastActivityNotification;
};

}  // namespace game
