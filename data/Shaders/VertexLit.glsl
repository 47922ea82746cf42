// Diffuse lit at the vertices.
#define LIT_PER_VERTEX 1
#include "Include/Lit.glsl"
