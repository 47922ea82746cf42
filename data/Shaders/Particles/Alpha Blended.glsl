// Alpha-blended particles.
#include "Include/Particles.glsl"
