// A sliding bar (MappingChange): the strip drawn is a texture whose left half is full and right
// half empty, computed here rather than sampled. _MainTex_ST slides it: with scale (0.5, 1) and an
// offset of 0.5 x (1 - value) the full part covers the quad from the left up to the value. The full
// part has _Color, the empty part a dark shade of it; unlit, both faces drawn.
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
out vec2 v_Uv;

void main() {
    gl_Position = u_Projection * (u_View * (u_Model * vec4(a_Position, 1.0)));
    v_Uv = a_TexCoord0 * _MainTex_ST.xy + _MainTex_ST.zw;
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 o_Color;

const float kEmptyShade = 0.2;  // brightness of the empty part against the full one

void main() {
    bool full = v_Uv.x < 0.5;
    o_Color = full ? _Color : vec4(_Color.rgb * kEmptyShade, _Color.a);
}
#endif
