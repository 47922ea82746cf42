// One colour, unlit.
#define UNLIT_COLOR 1
#include "Include/Unlit.glsl"
