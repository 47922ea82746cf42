// Particles and line strips: twice the tint times the vertex colour times the texture (a tint of
// 0.5 grey leaves the colour as it is), with fog; PARTICLES_ADDITIVE fades towards black in fog
// instead of the fog colour (what an additive blend adds must vanish, not glow).
#include "Include/Common.glsl"

uniform vec4 _TintColor;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
in vec4 a_Color;
out vec2 v_Uv;
out vec4 v_Color;
out float v_FogDistance;

void main() {
    vec4 eye = u_View * (u_Model * vec4(a_Position, 1.0));
    gl_Position = u_Projection * eye;
    v_Uv = a_TexCoord0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Color = a_Color * _TintColor * 2.0;
    v_FogDistance = length(eye.xyz);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
in float v_FogDistance;
out vec4 o_Color;

void main() {
    vec4 color = v_Color * texture(_MainTex, v_Uv);
    float fog = FogAmount(v_FogDistance);
#ifdef PARTICLES_ADDITIVE
    color.rgb = mix(color.rgb, vec3(0.0), fog);
#else
    color.rgb = mix(color.rgb, u_FogColor.rgb, fog);
#endif
    o_Color = color;
}
#endif
