// Models: lit, vertex-coloured or flat-textured (see Include/Mannequin.glsl).
#include "Include/Mannequin.glsl"
