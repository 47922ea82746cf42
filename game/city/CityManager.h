#pragma once
// The controller of the city map, on the city object "City" beside the city's touch input
// (CityInput). Every other part reaches the loaded city's controller through Instance(). What is
// here is the input lock that the screens over the map drive; the sites, missions and dialogs come
// with the city map.

#include "game/foundation/Engine.h"

namespace game {

class CityInput;

class CityManager : public Component {
public:
    // Set when the component is created, cleared when it is destroyed (so a reloaded city never
    // reaches the controller of the city before).
    static CityManager* Instance();

    void Awake() override;
    void OnDestroy() override;

    // The map takes no drag or tap: on CityInput dragging and touching end and the input is locked.
    void DisableInput();
    // The map takes drags and taps again.
    void EnableInput();
    // Called when an engine-UI screen becomes active over the map.
    void DisableInputAndIndicators();
    // Called when the last engine-UI screen closes.
    void EnableInputAndIndicators();

    CityInput* Input() const;

private:
    static inline Ref<CityManager> s_Instance;
    Ref<CityInput> m_Input;  // on the same object; found when created
};

}  // namespace game
