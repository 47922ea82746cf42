// Debug lines and plain coloured geometry: vertex colour times _Color.
#include "Include/Common.glsl"

uniform vec4 _Color;

#ifdef VERTEX
in vec3 a_Position;
in vec4 a_Color;
out vec4 v_Color;

void main() {
    gl_Position = u_Projection * (u_View * (u_Model * vec4(a_Position, 1.0)));
    v_Color = a_Color * _Color;
}
#endif

#ifdef FRAGMENT
in vec4 v_Color;
out vec4 o_Color;

void main() { o_Color = v_Color; }
#endif
