/*
 * Keeps the count and last text of the busy notices in static members, logs each notice, and
 * clears both on reset.
 */
#include "game/foundation/Etcetera.h"

#include "engine/core/PlatformLog.h"

namespace game {

void Etcetera::ShowActivityNotification(std::string_view Message) {
    s_LastActivityNotification.assign(Message);
    ++s_ActivityNotifications;
    engine::PlatformLog::Info("Etcetera::ShowActivityNotification(): " + s_LastActivityNotification);
}

void Etcetera::ResetActivityNotifications() {
    s_ActivityNotifications = 0;
    s_LastActivityNotification.clear();
}

}  // namespace game
