// Device profiles (data/Device/*.json).
#include "engine/device/DeviceProfile.h"
#include "fuzz/FuzzSupport.h"

// The profile is dropped: only a fault while reading the text counts as a finding.
FUZZ_TARGET(device_profile) {
    fuzz::FuzzSetUp();
    if (size > fuzz::kMaxInputBytes) return 0;
    (void)engine::DeviceProfile::FromText(fuzz::AsText(data, size), "Device/Fuzz.json");
    return 0;
}
