#pragma once
// Facts about the machine.

#include <string>

namespace game {

class SysUtils {
public:
    // The hardware address of the first network interface (in the system's order) that has a
    // non-zero one, as upper-case hexadecimal digits without separators ("0A1B2C3D4E5F"); empty
    // when there is none (the loopback interface has none).
    static std::string GetMacAddress();
};

}  // namespace game
