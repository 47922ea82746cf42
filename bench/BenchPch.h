#pragma once
// Precompiled for every benchmark unit (see bench/CMakeLists.txt): Google Benchmark, the standard
// headers and the engine headers most benchmarks include. Units still include what they use.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
