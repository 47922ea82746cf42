// Debris of a blown prop: lit like the models (vertex colour x _Color), alpha-blended, its opacity
// _Alpha (1 opaque, 0 gone), which the debris lowers as it fades out once it lies still.
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform float _Alpha;
uniform vec4 u_AmbientLight;
uniform vec4 u_LightDirection;  // world, towards the light
uniform vec4 u_LightColor;

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec4 a_Color;
out vec3 v_Normal;
out vec4 v_Color;
out float v_FogDistance;

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec4 eye = u_View * world;
    gl_Position = u_Projection * eye;
    v_Normal = normalize(mat3(u_NormalMatrix) * a_Normal);
    v_Color = a_Color * _Color;
    v_FogDistance = length(eye.xyz);
}
#endif

#ifdef FRAGMENT
in vec3 v_Normal;
in vec4 v_Color;
in float v_FogDistance;
out vec4 o_Color;

void main() {
    vec3 light = u_AmbientLight.rgb + u_LightColor.rgb * max(dot(normalize(v_Normal), u_LightDirection.xyz), 0.0);
    vec3 color = mix(v_Color.rgb * light, u_FogColor.rgb, FogAmount(v_FogDistance));
    o_Color = vec4(color, v_Color.a * clamp(_Alpha, 0.0, 1.0));
}
#endif
