// Sprites and the own GUI's batched meshes: texture times vertex colour times _Color, no lighting
// and no fog (the blend state comes from the shader: alpha blending). TEXT_ALPHA takes only the
// texture's alpha (font atlases).
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
in vec4 a_Color;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    gl_Position = u_Projection * (u_View * (u_Model * vec4(a_Position, 1.0)));
    v_Uv = a_TexCoord0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color * _Color;
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;

void main() {
    vec4 texel = texture(_MainTex, v_Uv);
#ifdef TEXT_ALPHA
    o_Color = vec4(v_Color.rgb, v_Color.a * texel.a);
#else
    o_Color = texel * v_Color;
#endif
}
#endif
