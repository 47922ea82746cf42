#pragma once
// The screen icon of an offer on the city map, on the story-offer and generated-offer icon
// templates beside their CitySiteIcon. When the 3D icon is created it copies the story-mission
// screen icon template of the city's UI root (EUIManager::CityStoryMissionIcon) under that
// template's parent, with the caption and mark of IconType and a click that opens this site; the
// screen icon lives as long as the 3D icon.
//
// Placement: when the 3D icon starts, the screen icon's local position is set to the 3D icon's
// world position, which places it over the map on a world-space canvas at the world's origin,
// unturned and unscaled. On a screen-space canvas (the city's) the screen icon follows the screen
// point of `bg` (or of the 3D icon) each frame instead, as the camera moves.

#include <cstdint>
#include <vector>

#include "game/foundation/Engine.h"

namespace game {

class CitySiteInfo;
class EUIStoryMissionIcon;

class CityStoryMissionIcon : public Component {
public:
    enum class MissionIconType : int32_t {
        STORY_MISSION_ICON = 0,
        MISSION_ICON = 1,
    };

    // ----- Data (set on the template) -----
    MissionIconType IconType = MissionIconType::STORY_MISSION_ICON;
    Ref<SceneObject> bg;                       // the part of the 3D icon the screen icon is anchored to
    std::vector<Ref<SceneObject>> OldObjects;  // parts of the 3D icon hidden when it starts

    // The screen icon made for this site; null without a UI root or template.
    EUIStoryMissionIcon* storymissionicon() const;

    // Passes the record to the screen icon (its bonus mark).
    void SetInfo(const CitySiteInfo* info);

    // Makes the screen icon.
    void Awake() override;
    // Hides the old parts and puts the screen icon over the 3D icon.
    void Start() override;
    // A screen icon hidden by another screen comes back; on a screen-space canvas it moves to the
    // screen point of its anchor.
    void Update() override;
    // The screen icon goes out of sight with its 3D icon (a removed site vanishes at once).
    void OnDisable() override;
    void OnDestroy() override;

private:
    Ref<EUIStoryMissionIcon> m_ScreenIcon;
};

}  // namespace game
