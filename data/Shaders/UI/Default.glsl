// The own GUI's batched sprite meshes: texture times vertex colour times _Color.
#include "Include/VertexColor.glsl"
