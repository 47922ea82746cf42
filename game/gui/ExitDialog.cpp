/*
 * Wires the two buttons of the quit question: one ends the application, the other closes the
 * dialog.
 */
#include "game/gui/ExitDialog.h"

#include "engine/ui/Button.h"

namespace game {
namespace {

const auto s_type = ComponentType<ExitDialog>("ExitDialog")
                        .Field("OkButton", &ExitDialog::OkButton)
                        .Field("CancelButton", &ExitDialog::CancelButton);

}  // namespace

void ExitDialog::Awake() {
    if (engine::Button* ok = OkButton.Get()) ok->onClick.AddListener([] { Application::Quit(); });
    if (engine::Button* cancel = CancelButton.Get()) {
        // The listener tests the Ref at each press, so it does nothing once the Ref gives null.
        Ref<ExitDialog> self = this;
        cancel->onClick.AddListener([self] {
            if (ExitDialog* dialog = self.Get()) dialog->Close();
        });
    }
}

}  // namespace game
