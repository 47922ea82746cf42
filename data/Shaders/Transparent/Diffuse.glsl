// Diffuse for alpha-blended geometry (the shader sets the blend state; alpha is texture times _Color).
#include "Include/Lit.glsl"
