#pragma once
// The engine names the game uses, imported into namespace game. Game code includes this header
// instead of naming engine:: everywhere; add a name here when a subsystem starts to use it.

#include "engine/core/PlatformLog.h"

namespace game {
using engine::LogCapture;
using engine::LogLevel;
using engine::PlatformLog;
}  // namespace game
