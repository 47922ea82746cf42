#pragma once
// Precompiled for every unit of the engine library (see engine/CMakeLists.txt): the standard
// headers and the engine headers most units include, parsed once per build instead of once per
// unit. Only headers whose meaning no unit changes with a macro belong here (stb, SDL and the JSON
// library's full header stay with the units that include them). Units still include what they
// use; this list only makes it cheaper.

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
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentType.h"
#include "engine/core/PlatformLog.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/data/DataPath.h"
#include "engine/data/EnumType.h"
#include "engine/data/ProjectSettings.h"
#include "engine/data/Resources.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
