#include "engine/core/PlatformLog.h"

int main() {
    engine::PlatformLog::Info("korvanth");
    return 0;
}
