// GUI text: vertex colour times _Color, shaped by the font atlas's alpha.
#define TEXT_ALPHA 1
#include "Include/VertexColor.glsl"
