// Light over the rendered image: up to four glows of light sources and the flash-bangs' colour.
// The mesh is a grid over the unit square (positions equal texture coordinates).
//
// _Glow<N>Params rows: (world position, radius), (colour, already faded by facing), (forward axis,
// 0), unused. _GlowsIntensityMask[N] scales glow N (0: off). _UnprojectTM takes clip space back to
// world space: each grid point's view ray is rebuilt from it, and a glow shines around the
// direction of its position, its core about radius / 100 radians wide with a wider, fainter halo.
// _GlobalColor.rgb is added over the whole screen; _GlobalColor.w = 1 flips the image's rows.
uniform sampler2D _MainTex;
uniform mat4 _Glow0Params;
uniform mat4 _Glow1Params;
uniform mat4 _Glow2Params;
uniform mat4 _Glow3Params;
uniform vec4 _GlowsIntensityMask;
uniform mat4 _UnprojectTM;
uniform vec4 _GlobalColor;

const float kCoreWidth = 0.02;  // radians of core per unit of radius (at least a grid cell)
const float kHaloWidth = 0.03;  // radians of halo per unit of radius
const float kHalo = 0.35;       // the halo's strength against the core's

vec4 Row(mat4 m, int r) { return vec4(m[0][r], m[1][r], m[2][r], m[3][r]); }

#ifdef VERTEX
in vec3 a_Position;
out vec2 v_Uv;
out vec3 v_Light;

// Light is worked out at the grid's vertices and spread across its cells: the glows are soft, so
// the grid carries them, and each pixel only adds what its cell hands it.
vec3 WorldAt(vec2 clip, float clipZ) {
    vec4 p = _UnprojectTM * vec4(clip, clipZ, 1.0);
    return p.xyz / p.w;
}

vec3 Glow(mat4 params, float strength, vec3 origin, vec3 ray) {
    if (strength <= 0.0) return vec3(0.0);
    vec4 place = Row(params, 0);
    vec3 toGlow = place.xyz - origin;
    float along = dot(toGlow, ray);
    if (along <= 0.0) return vec3(0.0);
    float off = length(toGlow - ray * along) / along;  // tangent of the angle off the glow
    float radius = max(place.w, 1e-3);
    float coreOff = off / (radius * kCoreWidth);
    float haloOff = off / (radius * kHaloWidth);
    float core = exp(-coreOff * coreOff);
    float halo = kHalo / (1.0 + haloOff * haloOff);
    return Row(params, 1).rgb * strength * (core + halo);
}

void main() {
    vec2 clip = a_Position.xy * 2.0 - 1.0;
    v_Uv = a_Position.xy;
    if (_GlobalColor.w > 0.5) v_Uv.y = 1.0 - v_Uv.y;
    vec3 nearPoint = WorldAt(clip, -1.0);
    vec3 ray = normalize(WorldAt(clip, 1.0) - nearPoint);
    vec3 light = Glow(_Glow0Params, _GlowsIntensityMask.x, nearPoint, ray);
    light += Glow(_Glow1Params, _GlowsIntensityMask.y, nearPoint, ray);
    light += Glow(_Glow2Params, _GlowsIntensityMask.z, nearPoint, ray);
    light += Glow(_Glow3Params, _GlowsIntensityMask.w, nearPoint, ray);
    v_Light = light + _GlobalColor.rgb;
    gl_Position = vec4(clip, -1.0, 1.0);  // at the near plane: never hidden
}
#endif

#ifdef FRAGMENT
// A colour grade handed on by the pass before (_SourceGraded 1): what is read goes through
// _SourceGrade (the transpose of the matrix acting on the colour column (r, g, b, 1)) first,
// exactly as the grading pass would have drawn it.
uniform float _SourceGraded;
uniform mat4 _SourceGrade;

vec3 Graded(vec3 color) {
    if (_SourceGraded > 0.5) color = clamp((vec4(color, 1.0) * _SourceGrade).rgb, 0.0, 1.0);
    return color;
}

in vec2 v_Uv;
in vec3 v_Light;
out vec4 o_Color;

void main() {
    o_Color = vec4(Graded(texture(_MainTex, v_Uv).rgb) + v_Light, 1.0);
}
#endif
