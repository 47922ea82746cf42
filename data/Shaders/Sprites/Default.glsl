// Sprites: texture times vertex colour times _Color.
#include "Include/VertexColor.glsl"
