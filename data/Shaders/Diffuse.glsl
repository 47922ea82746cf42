// Lit, textured, tinted by _Color (the default shader of opaque geometry).
#include "Include/Lit.glsl"
