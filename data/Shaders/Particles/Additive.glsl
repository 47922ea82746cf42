// Additive particles.
#define PARTICLES_ADDITIVE 1
#include "Include/Particles.glsl"
