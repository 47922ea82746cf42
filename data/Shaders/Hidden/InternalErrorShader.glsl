// Magenta: materials whose shader is missing, and the fallback of programs that fail to build.
uniform mat4 u_Model;
uniform mat4 u_View;
uniform mat4 u_Projection;

#ifdef VERTEX
in vec3 a_Position;

void main() { gl_Position = u_Projection * (u_View * (u_Model * vec4(a_Position, 1.0))); }
#endif

#ifdef FRAGMENT
out vec4 o_Color;

void main() { o_Color = vec4(1.0, 0.0, 1.0, 1.0); }
#endif
