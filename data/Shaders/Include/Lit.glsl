// Lambert lighting from the key light plus the ambient light, textured and tinted by _Color, with
// fog. LIT_PER_VERTEX lights at the vertices instead of the fragments.
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 u_AmbientLight;
uniform vec4 u_LightDirection;  // world, towards the light
uniform vec4 u_LightColor;

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_TexCoord0;
out vec2 v_Uv;
out vec3 v_Normal;
out vec3 v_Light;
out float v_FogDistance;

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec4 eye = u_View * world;
    gl_Position = u_Projection * eye;
    v_Uv = a_TexCoord0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Normal = normalize(mat3(u_NormalMatrix) * a_Normal);
    v_Light = u_AmbientLight.rgb + u_LightColor.rgb * max(dot(v_Normal, u_LightDirection.xyz), 0.0);
    v_FogDistance = length(eye.xyz);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec3 v_Normal;
in vec3 v_Light;
in float v_FogDistance;
out vec4 o_Color;

void main() {
#ifdef LIT_PER_VERTEX
    vec3 light = v_Light;
#else
    vec3 light = u_AmbientLight.rgb + u_LightColor.rgb * max(dot(normalize(v_Normal), u_LightDirection.xyz), 0.0);
#endif
    vec4 albedo = texture(_MainTex, v_Uv) * _Color;
    vec3 color = mix(albedo.rgb * light, u_FogColor.rgb, FogAmount(v_FogDistance));
    o_Color = vec4(color, albedo.a);
}
#endif
