// The texture alone, unlit, alpha blended by the shader.
#define UNLIT_TEXTURE 1
#include "Include/Unlit.glsl"
