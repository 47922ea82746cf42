// A laser cutter's beam (DirectionalMeshSensor): a thin box mesh one unit long, centred on its
// origin. _Scaling holds the beam's direction in its own space (xyz) and its length in metres (w);
// the vertex stage moves the mesh to start at the origin and stretches it along that direction to
// the length, so the beam ends where it touches something. Unlit, glowing _Color; a length of 0
// draws nothing.
#include "Include/Common.glsl"

uniform vec4 _Color;
uniform vec4 _Scaling;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
out float v_Along;

void main() {
    vec3 dir = length(_Scaling.xyz) > 0.0 ? normalize(_Scaling.xyz) : vec3(0.0, 0.0, 1.0);
    float along = dot(a_Position, dir);
    vec3 across = a_Position - dir * along;
    v_Along = along + 0.5;
    vec3 position = across + dir * (v_Along * _Scaling.w);
    gl_Position = u_Projection * (u_View * (u_Model * vec4(position, 1.0)));
}
#endif

#ifdef FRAGMENT
in float v_Along;
out vec4 o_Color;

void main() {
    // Brightest at the emitter, a little dimmer at the far end.
    o_Color = vec4(_Color.rgb * mix(1.4, 0.9, v_Along), _Color.a);
}
#endif
