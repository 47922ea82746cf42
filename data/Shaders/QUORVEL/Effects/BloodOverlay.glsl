// The blood overlay that follows the camera: a red vignette over the screen edges beating with the
// heart. _Params.x is the strength the blood manager sends: 0.8 without slow motion, lower in slow
// motion; the vignette shows as it falls below 0.8 (none at 0.8, full at 0). _Params.y scales the
// heart-beat frequency (1: about 70 beats a minute). The mesh is a quad whose vertices are screen
// positions (x, y in -1..1), so the object's place and rotation do not matter.
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform vec4 _Params;
uniform vec4 u_Time;  // y: level time, seconds

const float kNormalStrength = 0.8;   // what _Params.x holds without slow motion
const float kBeatsPerSecond = 1.15;  // at a frequency scale of 1

#ifdef VERTEX
in vec3 a_Position;
out vec2 v_Screen;

void main() {
    v_Screen = a_Position.xy;
    gl_Position = vec4(a_Position.xy, -0.999, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Screen;
out vec4 o_Color;

void main() {
    float amount = clamp(1.0 - _Params.x / kNormalStrength, 0.0, 1.0);
    // Two quick beats, then a rest: lub-dub.
    float phase = fract(u_Time.y * kBeatsPerSecond * max(_Params.y, 0.0));
    float beat = exp(-pow((phase - 0.1) * 14.0, 2.0)) + 0.6 * exp(-pow((phase - 0.3) * 14.0, 2.0));
    float edge = smoothstep(0.45, 1.35, length(v_Screen * vec2(1.0, 1.15)));
    float alpha = amount * edge * (0.65 + 0.35 * beat);
    o_Color = vec4(_Color.rgb, clamp(alpha * _Color.a, 0.0, 1.0));
}
#endif
