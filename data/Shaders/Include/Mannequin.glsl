// The look of models: Lambert lighting from the key light plus the ambient light on vertex colour x
// _Color x _MainTex, with fog. Low-poly models carry flat normals, so faces read as facets.
//
// _Params.y = 1 draws the model with the weapon camera's projection (the global _ProjParams: x, y
// scale the image, z squeezes depth towards the near plane, w shifts it), so it shows in the
// first-person layer.
//
// MANNEQUIN_DISSOLVE: the model is eaten away over _Duration seconds starting at level time
// -_TimeOffs (u_Time.y is the level time, so the caller passes minus Time::TimeSinceLevelLoad());
// _Invert = 1 builds it up over the same span instead. The burning edge takes _FXColor.
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec4 _MainTex_ST;
uniform vec4 _Params;
uniform vec4 _ProjParams;
uniform vec4 u_AmbientLight;
uniform vec4 u_LightDirection;  // world, towards the light
uniform vec4 u_LightColor;
uniform vec4 u_Time;
#ifdef MANNEQUIN_DISSOLVE
uniform float _TimeOffs;
uniform float _Invert;
uniform float _Duration;
uniform vec4 _FXColor;
#endif

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_TexCoord0;
in vec4 a_Color;
out vec2 v_Uv;
out vec3 v_Normal;
out vec4 v_Color;
out vec3 v_Local;
out float v_FogDistance;

void main() {
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec4 eye = u_View * world;
    vec4 clip = u_Projection * eye;
    if (_Params.y > 0.5) {
        clip.xy *= _ProjParams.xy;
        clip.z = mix(-clip.w, clip.z, _ProjParams.z) + _ProjParams.w * clip.w;
    }
    gl_Position = clip;
    v_Uv = a_TexCoord0 * _MainTex_ST.xy + _MainTex_ST.zw;
    v_Normal = normalize(mat3(u_NormalMatrix) * a_Normal);
    v_Color = a_Color * _Color;
    v_Local = a_Position;
    v_FogDistance = length(eye.xyz);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec3 v_Normal;
in vec4 v_Color;
in vec3 v_Local;
in float v_FogDistance;
out vec4 o_Color;

#ifdef MANNEQUIN_DISSOLVE
const float kNoiseCellsPerUnit = 14.0;  // blotches per metre of the model
const float kEdgeWidth = 0.06;          // of the dissolve amount, 0..1

float Hash(vec3 p) {
    p = fract(p * 0.3183099 + 0.1);
    p *= 17.0;
    return fract(p.x * p.y * p.z * (p.x + p.y + p.z));
}

// Value noise in [0, 1).
float Noise(vec3 x) {
    vec3 i = floor(x);
    vec3 f = fract(x);
    f = f * f * (3.0 - 2.0 * f);
    return mix(mix(mix(Hash(i + vec3(0, 0, 0)), Hash(i + vec3(1, 0, 0)), f.x),
                   mix(Hash(i + vec3(0, 1, 0)), Hash(i + vec3(1, 1, 0)), f.x), f.y),
               mix(mix(Hash(i + vec3(0, 0, 1)), Hash(i + vec3(1, 0, 1)), f.x),
                   mix(Hash(i + vec3(0, 1, 1)), Hash(i + vec3(1, 1, 1)), f.x), f.y), f.z);
}
#endif

void main() {
    vec3 normal = normalize(v_Normal);
    vec3 light = u_AmbientLight.rgb + u_LightColor.rgb * max(dot(normal, u_LightDirection.xyz), 0.0);
    vec4 albedo = texture(_MainTex, v_Uv) * v_Color;
    vec3 color = albedo.rgb * light;
#ifdef MANNEQUIN_DISSOLVE
    // 0: whole, 1: gone.
    float amount = clamp((u_Time.y + _TimeOffs) / max(_Duration, 0.001), 0.0, 1.0);
    if (_Invert > 0.5) amount = 1.0 - amount;
    float n = Noise(v_Local * kNoiseCellsPerUnit);
    if (n < amount) discard;
    if (amount > 0.0 && n < amount + kEdgeWidth) color = _FXColor.rgb;
#endif
    color = mix(color, u_FogColor.rgb, FogAmount(v_FogDistance));
    o_Color = vec4(color, albedo.a);
}
#endif
