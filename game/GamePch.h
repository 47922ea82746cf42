#pragma once
// Precompiled for every unit of the game library (see game/CMakeLists.txt): the standard headers
// and the engine names the game reaches through game/foundation/Engine.h, parsed once per build
// instead of once per unit. Units still include what they use; this list only makes it cheaper.

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/foundation/Engine.h"
#include "game/foundation/Log.h"
