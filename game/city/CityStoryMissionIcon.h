#pragma once
// The screen icon of an offer on the city map, on the story-offer and generated-offer icon
// templates beside their CitySiteIcon. When the 3D icon is created it copies the story-mission
// screen icon template of the city's UI root (EUIManager::CityStoryMissionIcon) under that
// template's parent, with the caption and mark of IconType and a click that opens this site; the
// screen icon lives as long as the 3D icon.
//
// Placement: the screen icon stands at the screen point of `bg` (the 3D icon itself without one)
// as the main camera sees it, from the icon's start and each frame after, so it stays over its
// site while the camera moves. Its parent is meant to be on a screen-space overlay canvas, where
// world positions are screen pixels.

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
    // A screen icon hidden by another screen comes back, and follows its site on screen.
    void Update() override;
    // The screen icon goes out of sight with its 3D icon (a removed site vanishes at once).
    void OnDisable() override;
    void OnDestroy() override;

private:
    void PlaceScreenIcon(EUIStoryMissionIcon& screenIcon) const;

    Ref<EUIStoryMissionIcon> m_ScreenIcon;
};

}  // namespace game
