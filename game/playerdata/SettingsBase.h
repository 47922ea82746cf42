#pragma once
// The base of every settings record: a component on a child of a settings template, holding the
// designers' values of one buyable thing. Records never change at run time.

#include <string>

#include "game/foundation/Engine.h"

namespace game {

class SettingsBase : public Component {
public:
    // A disabled record stays registered and can be looked up; the shop lists and the special
    // rewards leave it out. A template makes a record visible by clearing the flag.
    bool DISABLED = true;
    // Identity of the record kept by the content tools; nothing in the game reads it.
    std::string GUID;

    // The kind of thing the record describes ("item", "upgrade", "fund", "weapon").
    virtual std::string GetSettingsClass() const = 0;
    // The identifier's member name ("Bandage"), or its number when it names no member.
    virtual std::string GetIdAsStr() const = 0;
    // "<object name> (<class>)", the record in messages.
    std::string ToString() const { return Name() + " (" + TypeName() + ")"; }
};

}  // namespace game
