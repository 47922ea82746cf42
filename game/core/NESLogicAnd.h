#pragma once
// An "and" gate of the level script: named boolean properties set and cleared by the actions
// SetValue and ClearValue. After every change that leaves each property at its target value the
// gate raises its event "OnSatisfied" on the dispatcher at or above its object, again on every such
// change.
//
// Level data: {"m_Properties": [{"m_Name": "A"}, {"m_Name": "B", "m_TargetValue": false}]}.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/NESController.h"
#include "game/foundation/Engine.h"

namespace game {

class NESLogicAnd : public Component {
public:
    static constexpr std::string_view m_DefaultName = "[noname]";

    struct Property {
        std::string m_Name{m_DefaultName};
        bool m_InitValue = false;
        bool m_TargetValue = true;
        bool m_ActualValue = false;  // run-time state; the initial value at creation
    };

    // Finds the dispatcher (none is no error) and sets every property to its initial value.
    void Awake() override;

    // Actions: the first property named `inName` becomes true or false and the gate is checked;
    // an unknown name changes nothing.
    void SetValue(const std::string& inName);
    void ClearValue(const std::string& inName);
    // Names of the properties not named "[noname]", for the wiring tools.
    std::vector<std::string> GetAvailibleNames() const;
    // Every property back to its initial value; no check.
    void Reset();

    // Level data.
    std::vector<Property> m_Properties;
    // The dispatcher at or above this object, found at creation.
    Ref<NESController> m_Controller;

private:
    void Change(std::string_view inName, bool value);
};

}  // namespace game
