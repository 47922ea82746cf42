// Drops on the screen: the drop mesh of the screen's drops (x, y in -1..1, z minus the spawn time,
// the second texture coordinate (life, marker)) drawn over the image, each quad showing the image
// behind it bent through a drop of _DropsTex (a 2 x 2 atlas: rg the drop's surface slant, a its
// cover) by up to _Refraction (screen units), tinted by _Color (its alpha the tint's strength: clear
// water at 0, green gobs at 1). A drop comes in over _FadeIn seconds, runs down by up to _DropRun
// (screen units; its lower corners carry +1) and fades out over the last _FadeOut of its life; the
// clock is _UsrTime (seconds).
uniform sampler2D _MainTex;
uniform sampler2D _DropsTex;
uniform vec4 _Color;
uniform float _UsrTime;
uniform float _Refraction;
uniform float _DropRun;
uniform float _FadeIn;
uniform float _FadeOut;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
in vec2 a_TexCoord1;
out vec2 v_Uv;
out vec2 v_Screen;
out float v_Alpha;

void main() {
    float age = _UsrTime + a_Position.z;
    float life = max(a_TexCoord1.x, 0.001);
    float t = clamp(age / life, 0.0, 1.0);
    vec2 position = a_Position.xy;
    position.y -= a_TexCoord1.y * _DropRun * t * t;  // the lower edge runs down as the drop ages
    v_Uv = a_TexCoord0;
    v_Screen = position * 0.5 + 0.5;
    float fadeIn = clamp(age / max(_FadeIn, 0.001), 0.0, 1.0);
    float fadeOut = 1.0 - smoothstep(1.0 - clamp(_FadeOut, 0.0, 1.0), 1.0, t);
    v_Alpha = fadeIn * fadeOut * (age < 0.0 ? 0.0 : 1.0);
    // The alpha is the same at a drop's four corners (its age and life are), so a drop not yet in
    // or already gone leaves the image as it is: its corners meet outside the screen and it covers
    // no pixel, instead of blending nothing over each pixel of its quad.
    gl_Position = v_Alpha > 0.0 ? vec4(position, 0.0, 1.0) : vec4(2.0, 2.0, 2.0, 1.0);
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec2 v_Screen;
in float v_Alpha;
out vec4 o_Color;

void main() {
    vec4 drop = texture(_DropsTex, v_Uv);
    vec2 slant = drop.rg * 2.0 - 1.0;
    vec3 seen = texture(_MainTex, clamp(v_Screen + slant * _Refraction, 0.0, 1.0)).rgb;
    // A drop gathers light at its lower rim and is darker at its upper one.
    seen *= 0.85 + 0.3 * clamp(0.5 - slant.y * 0.5, 0.0, 1.0);
    vec3 tinted = mix(seen, seen * 0.4 + _Color.rgb * 0.6, _Color.a);
    o_Color = vec4(tinted, drop.a * v_Alpha);
}
#endif
