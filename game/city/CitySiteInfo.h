#pragma once
// The record of a site on the city map: its kind and the slot it stands on. A mission offer is the
// kind Normal and is held by the subclass CityMissionInfo.

#include <cstdint>
#include <string>
#include <string_view>

#include "game/city/CitySiteSlot.h"
#include "game/foundation/Engine.h"

namespace game {

class CitySiteInfo {
public:
    enum class InfoType : int32_t {
        Normal = 0,  // a mission offer (CityMissionInfo)
        Shop = 1,
        Hideout = 2,
        Bank = 3,
        Equip = 4,
        Arena = 5,
        Money = 6,
        Post = 7,
        Casino = 8,
    };

    // A site of another kind than Normal; asked for Normal it logs the error and keeps the kind.
    explicit CitySiteInfo(InfoType type);
    virtual ~CitySiteInfo() = default;
    CitySiteInfo(const CitySiteInfo&) = delete;
    CitySiteInfo& operator=(const CitySiteInfo&) = delete;

    InfoType infoType() const { return m_InfoType; }
    // The slot the site stands on; null until placed (or when the slot object is gone).
    CitySiteSlot* slot() const { return m_Slot.Get(); }
    void set_slot(CitySiteSlot* slot) { m_Slot = slot; }

    // "CitySiteInfo - Type: <kind>", for logs.
    virtual std::string ToString() const;

    static std::string_view InfoTypeName(InfoType type);

protected:
    struct MissionKind {};
    // The offer record's constructor: kind Normal, no error.
    explicit CitySiteInfo(MissionKind) : m_InfoType(InfoType::Normal) {}

    InfoType m_InfoType;
    Ref<CitySiteSlot> m_Slot;
};

}  // namespace game
