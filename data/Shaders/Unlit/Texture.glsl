// The texture alone, unlit.
#define UNLIT_TEXTURE 1
#include "Include/Unlit.glsl"
