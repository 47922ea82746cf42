// The batched world-space sprites (blood on the floor and the like): the atlas texel times the
// vertex colour times _Color, alpha blended, unlit but fogged like the scene around them.
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;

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
    v_Uv = a_TexCoord0;
    v_Color = a_Color * _Color;
    v_FogDistance = length(eye.xyz);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
in float v_FogDistance;
out vec4 o_Color;

void main() {
    vec4 texel = texture(_MainTex, v_Uv) * v_Color;
    vec3 colour = mix(texel.rgb, u_FogColor.rgb, FogAmount(v_FogDistance));
    o_Color = vec4(colour, texel.a);
}
#endif
