// The blood decals on the player's screen, one mesh of quads whose vertices are screen positions
// (x, y in -1..1; the mesh's placement in the scene does not matter). Each vertex carries its
// decal's spawn time as -z, its life in the second texture coordinate's x, and in its y -1 on a
// drop's two lower corners (0 elsewhere and on splashes); the clock is _UsrTime (seconds).
// Splashes take their tile from _MainTex (the 2 x 2 splash atlas), drops from _DropsTex (the 4 x 1
// drop atlas). A decal comes in over _FadeIn seconds and fades out over the last _FadeOut of its
// life; a drop's lower edge runs down by up to _DropRun (screen units) over its life.
#include "Include/Common.glsl"

uniform sampler2D _MainTex;
uniform sampler2D _DropsTex;
uniform float _UsrTime;
uniform float _DropRun;
uniform float _FadeIn;
uniform float _FadeOut;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
in vec2 a_TexCoord1;
out vec2 v_Uv;
out float v_Alpha;
// The provoking (last) vertex of both triangles of a quad is a lower corner, so a drop reads -1.
flat out float v_IsDrop;

void main() {
    float age = _UsrTime + a_Position.z;  // z is minus the spawn time
    float life = max(a_TexCoord1.x, 0.001);
    float t = clamp(age / life, 0.0, 1.0);
    vec2 position = a_Position.xy;
    position.y += a_TexCoord1.y * _DropRun * sqrt(t);  // the lower edge of a drop runs down
    // Just inside the near plane, so the decals cover the whole scene.
    gl_Position = vec4(position, -0.999, 1.0);
    v_Uv = a_TexCoord0;
    float fadeIn = clamp(age / max(_FadeIn, 0.001), 0.0, 1.0);
    float fadeOut = 1.0 - smoothstep(1.0 - clamp(_FadeOut, 0.0, 1.0), 1.0, t);
    v_Alpha = fadeIn * fadeOut * (age < 0.0 ? 0.0 : 1.0);
    v_IsDrop = a_TexCoord1.y < -0.5 ? 1.0 : 0.0;
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in float v_Alpha;
flat in float v_IsDrop;
out vec4 o_Color;

void main() {
    vec4 color = v_IsDrop > 0.5 ? texture(_DropsTex, v_Uv) : texture(_MainTex, v_Uv);
    o_Color = vec4(color.rgb, color.a * v_Alpha);
}
#endif
