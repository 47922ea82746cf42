#pragma once
// The result a popup of the own GUI reports to its handler, and the handler's type.

#include <functional>

namespace game {

class BasePopupScreen;

enum class E_PopupResultCode : int { Ok = 0, Cancel = 1, Success = 2, Failed = 3 };

// Called with the popup and its result; the popup has already left its host's stack.
using PopupHandler = std::function<void(BasePopupScreen* inPopup, E_PopupResultCode inResult)>;

}  // namespace game
