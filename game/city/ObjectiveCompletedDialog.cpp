/*
 * Turns a tap on the full-screen button into closing the notice and then telling the city
 * controller, if there is one, to continue.
 */
#include "game/city/ObjectiveCompletedDialog.h"

#include "engine/ui/Button.h"
#include "game/city/CityManager.h"

namespace game {
namespace {

const auto s_type = ComponentType<ObjectiveCompletedDialog>("ObjectiveCompletedDialog")
                        .Field("FullScreenButton", &ObjectiveCompletedDialog::FullScreenButton)
                        .Method("Close", &ObjectiveCompletedDialog::Close);

}  // namespace

void ObjectiveCompletedDialog::Awake() {
    if (engine::Button* button = FullScreenButton.Get()) {
        // The listener keeps a Ref instead of a bare this, so a click that finds the dialog gone
        // does nothing.
        const Ref<ObjectiveCompletedDialog> self(this);
        button->onClick.AddListener([self] {
            if (ObjectiveCompletedDialog* dialog = self.Get()) dialog->Close();
        });
    }
}

void ObjectiveCompletedDialog::Close() {
    if (!isVisible()) return;
    UIScreen::Close();
    if (CityManager* city = CityManager::Instance()) city->ObjectiveCompletedClose();
}

}  // namespace game
