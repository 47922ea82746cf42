#pragma once
// What a screen of the own GUI asks of its menu host.

#include <string>

#include "game/gui/E_PopupResultCode.h"

namespace game {

class BaseMenuScreen;

class IScreenOwner {
public:
    virtual ~IScreenOwner() = default;
    // Leaves the top screen.
    virtual void Back() = 0;
    virtual void DoCommand(const std::string& inCommand) = 0;
    // Leaves the host altogether.
    virtual void Exit() = 0;
    virtual bool IsThisScreenTop(const BaseMenuScreen* inScreen) const = 0;
    virtual void ShowPopup(const std::string& inPopupName, const std::string& inCaption, const std::string& inText,
                           PopupHandler inHandler) = 0;
    virtual void ShowScreen(const std::string& inScreenName, bool inClearStack) = 0;
};

}  // namespace game
