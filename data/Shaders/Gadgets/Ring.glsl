// The detection ring of the placed mine and mortar, on a flat quad that spans the ring's full
// diameter. It animates itself on level time from _Params = (grow seconds, trail width, -start
// time, rest seconds): each cycle of grow + rest seconds the ring grows from the centre to the
// quad's edge while it grows, trailing a faint disc, and shows only a dim rim while it rests.
// _Params.y widens the trail behind the front (2 is the usual width). Alpha blended, unlit.
#include "Include/Common.glsl"

uniform vec4 u_Time;  // (t / 20, t, 2t, 3t), seconds since the level loaded
uniform vec4 _Color;
uniform vec4 _Params;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
out vec2 v_Uv;

void main() {
    gl_Position = u_Projection * (u_View * (u_Model * vec4(a_Position, 1.0)));
    v_Uv = a_TexCoord0;
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 o_Color;

const float kFrontWidth = 0.025;  // of the quad's width: the bright front of the ring
const float kRimAlpha = 0.25;     // the full circle's rim, always shown

void main() {
    float r = length(v_Uv - vec2(0.5)) * 2.0;  // 0 at the centre, 1 at the full radius
    if (r > 1.0) discard;
    float grow = max(_Params.x, 0.001);
    float cycle = grow + max(_Params.w, 0.0);
    float t = u_Time.y + _Params.z;
    float alpha = smoothstep(1.0 - kFrontWidth * 2.0, 1.0, r) * kRimAlpha;
    if (t >= 0.0) {
        float p = mod(t, cycle) / grow;
        if (p <= 1.0) {
            float front = 1.0 - smoothstep(0.0, kFrontWidth, abs(r - p));
            float trail = r < p ? (1.0 - (p - r) / max(0.05 * _Params.y, 0.01)) : 0.0;
            alpha = max(alpha, max(front, clamp(trail, 0.0, 1.0) * 0.35));
        }
    }
    if (alpha <= 0.001) discard;
    o_Color = vec4(_Color.rgb, _Color.a * alpha);
}
#endif
