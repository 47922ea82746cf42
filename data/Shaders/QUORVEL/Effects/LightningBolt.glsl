// Electric arcs: each line of the mesh is a strip of 32 segments whose two sides lie on the line.
// The vertex program widens the strip sideways by _OtherParams.x (the side from the first texture
// coordinate's y, the line's direction from the normal, turned to face the camera), bends it with
// four octaves of travelling noise (_NoiseFreqs, _NoiseSpeeds, _NoiseAmps, scaled by
// _Amplitude.x; _Amplitude.y is a fine jitter), pins the ends (the second texture coordinate's y
// runs 0..1 along the line), and switches each line on for _Duration.x seconds in every
// _Duration.x + _Duration.y, its phase from the line index. _OtherParams.y delays the waves along
// the line (seconds per unit of length). Additive, bright at the core.
#include "Include/Common.glsl"

uniform vec4 u_Time;  // (t / 20, t, 2t, 3t), seconds since the level loaded
uniform vec4 _Color;
uniform vec4 _Duration;
uniform vec4 _Amplitude;
uniform vec4 _NoiseFreqs;
uniform vec4 _NoiseSpeeds;
uniform vec4 _NoiseAmps;
uniform vec4 _OtherParams;

#ifdef VERTEX
in vec3 a_Position;
in vec3 a_Normal;
in vec2 a_TexCoord0;
in vec2 a_TexCoord1;
out float v_Side;
out float v_Alpha;

float Hash(float n) { return fract(sin(n * 12.9898) * 43758.5453); }

// Smooth value noise of one variable in [-1, 1].
float Noise(float x) {
    float i = floor(x);
    float f = fract(x);
    float u = f * f * (3.0 - 2.0 * f);
    return mix(Hash(i), Hash(i + 1.0), u) * 2.0 - 1.0;
}

void main() {
    float line = a_TexCoord1.x;
    float along = a_TexCoord1.y;  // 0 at the line's start, 1 at its end
    float t = u_Time.y - a_TexCoord0.x * _OtherParams.y;

    // On and off: each line has its own phase in the cycle.
    float cycle = max(_Duration.x + _Duration.y, 0.001);
    float phase = mod(u_Time.y + Hash(line + 0.5) * cycle, cycle);
    float on = phase < _Duration.x ? 1.0 : 0.0;

    vec3 direction = normalize(a_Normal + vec3(1e-6));
    vec4 world = u_Model * vec4(a_Position, 1.0);
    vec3 worldDirection = normalize(mat3(u_Model) * direction);
    vec3 toCamera = normalize(u_CameraPosition.xyz - world.xyz);
    vec3 side = cross(worldDirection, toCamera);
    if (dot(side, side) < 1e-6) side = cross(worldDirection, vec3(0.0, 1.0, 0.0));
    side = normalize(side);
    vec3 across = normalize(cross(side, worldDirection));

    // Pinned at both ends.
    float pin = sin(3.14159265 * along);
    float seed = line * 7.31;
    float bendA = 0.0, bendB = 0.0;
    for (int k = 0; k < 4; ++k) {
        float x = along * _NoiseFreqs[k] + t * _NoiseSpeeds[k] + seed;
        bendA += Noise(x) * _NoiseAmps[k];
        bendB += Noise(x + 31.7) * _NoiseAmps[k];
    }
    float jitter = (Hash(floor(u_Time.y * 30.0) + along * 97.0 + seed) * 2.0 - 1.0) * _Amplitude.y;
    vec3 offset = (side * bendA + across * bendB) * (_Amplitude.x * pin) + side * jitter;

    float halfWidth = 0.5 * _OtherParams.x * (0.35 + 0.65 * pin) * on;
    world.xyz += offset + side * (a_TexCoord0.y * halfWidth);
    gl_Position = u_Projection * (u_View * world);
    v_Side = a_TexCoord0.y;
    v_Alpha = on;
}
#endif

#ifdef FRAGMENT
in float v_Side;
in float v_Alpha;
out vec4 o_Color;

void main() {
    float core = 1.0 - abs(v_Side);
    float glow = core * core;
    vec3 colour = _Color.rgb * glow + vec3(1.0) * pow(core, 8.0);
    o_Color = vec4(colour * v_Alpha * _Color.a, glow * v_Alpha);
}
#endif
