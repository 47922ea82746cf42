#pragma once
// Precompiled once for all test executables (see tests/CMakeLists.txt): GoogleTest, GMock, the
// standard headers, the engine names game code uses and the test fixtures, parsed once per build
// instead of once per test file. Test files still include what they use.

#include <algorithm>
#include <any>
#include <array>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/foundation/Engine.h"
#include "support/EngineFixture.h"
