// Models dissolving away or building up (the fade-out material; see Include/Mannequin.glsl).
#define MANNEQUIN_DISSOLVE 1
#include "Include/Mannequin.glsl"
