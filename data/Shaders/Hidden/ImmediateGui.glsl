// The immediate-mode GUI's draw lists: GUI pixels (y down) through u_Projection, texture times
// vertex colour.
uniform mat4 u_Projection;
uniform sampler2D _MainTex;

#ifdef VERTEX
in vec2 a_Position;
in vec2 a_TexCoord0;
in vec4 a_Color;
out vec2 v_Uv;
out vec4 v_Color;

void main() {
    gl_Position = u_Projection * vec4(a_Position, 0.0, 1.0);
    v_Uv = a_TexCoord0;
    v_Color = a_Color;
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
in vec4 v_Color;
out vec4 o_Color;

void main() { o_Color = v_Color * texture(_MainTex, v_Uv); }
#endif
