// Unlit: the texture (UNLIT_TEXTURE) times the colour (UNLIT_COLOR), with fog.
#include "Include/Common.glsl"

#ifdef UNLIT_COLOR
uniform vec4 _Color;
#endif
#ifdef UNLIT_TEXTURE
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
#endif

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
out vec2 v_Uv;
out float v_FogDistance;

void main() {
    vec4 eye = u_View * (u_Model * vec4(a_Position, 1.0));
    gl_Position = u_Projection * eye;
#ifdef UNLIT_TEXTURE
    v_Uv = a_TexCoord0 * _MainTex_ST.xy + _MainTex_ST.zw;
#else
    v_Uv = a_TexCoord0;
#endif
    v_FogDistance = length(eye.xyz);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in float v_FogDistance;
out vec4 o_Color;

void main() {
    vec4 color = vec4(1.0);
#ifdef UNLIT_TEXTURE
    color *= texture(_MainTex, v_Uv);
#endif
#ifdef UNLIT_COLOR
    color *= _Color;
#endif
    o_Color = vec4(mix(color.rgb, u_FogColor.rgb, FogAmount(v_FogDistance)), color.a);
}
#endif
