/*
 * Walks the system's interface list and stops at the first usable link-level entry, since a filled
 * address ends the loop.
 */
#include "game/foundation/SysUtils.h"

#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <sys/socket.h>

namespace game {

std::string SysUtils::GetMacAddress() {
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return {};
    std::string address;
    for (const ifaddrs* entry = interfaces; entry != nullptr && address.empty(); entry = entry->ifa_next) {
        // getifaddrs may leave ifa_addr null, so that is tested before the family is read.
        if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) continue;
        const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
        // Stays true for a zero-length address too, which is therefore skipped.
        bool allZero = true;
        for (int i = 0; i < link->sll_halen; ++i) allZero = allZero && link->sll_addr[i] == 0;
        if (allZero) continue;
        static constexpr char kDigits[] = "0123456789ABCDEF";
        for (int i = 0; i < link->sll_halen; ++i) {
            // High half first: the byte 0x0A becomes "0A".
            address.push_back(kDigits[link->sll_addr[i] >> 4]);
            address.push_back(kDigits[link->sll_addr[i] & 0x0F]);
        }
    }
    freeifaddrs(interfaces);
    return address;
}

}  // namespace game
