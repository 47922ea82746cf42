/*
 * Builds the record of a site and turns its kind into text for logs.
 */
#include "game/city/CitySiteInfo.h"

#include "game/foundation/Log.h"

namespace game {

CitySiteInfo::CitySiteInfo(InfoType type) : m_InfoType(type) {
    if (type == InfoType::Normal)
        Log::Error(E_LogGroup::Quill,
                   "CitySiteInfo constructor - wrong type, you can't use 'Normal', create class CityMissionInfo instead!");
}

std::string_view CitySiteInfo::InfoTypeName(InfoType type) {
    constexpr std::string_view kNames[] = {"Normal", "Shop", "Hideout", "Bank", "Equip",
                                           "Arena", "Money", "Post", "Casino"};
    const auto index = static_cast<int>(type);
    // The bound 8 is the last kind, Casino. A new kind needs its name added to kNames in enum
    // order and this bound raised.
    return index >= 0 && index <= 8 ? kNames[index] : std::string_view("?");
}

std::string CitySiteInfo::ToString() const {
    return "CitySiteInfo - Type: " + std::string(InfoTypeName(m_InfoType));
}

}  // namespace game
