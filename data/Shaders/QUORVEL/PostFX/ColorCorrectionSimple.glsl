// The image with a colour bias added: _ColorBias.rgb (a full-screen copy; the quad comes in clip
// space already).
uniform sampler2D _MainTex;
uniform vec4 _ColorBias;

#ifdef VERTEX
in vec3 a_Position;
in vec2 a_TexCoord0;
out vec2 v_Uv;

void main() {
    gl_Position = vec4(a_Position.xy, 0.0, 1.0);
    v_Uv = a_TexCoord0;
}
#endif

#ifdef FRAGMENT
in vec2 v_Uv;
out vec4 o_Color;

void main() {
    vec4 color = texture(_MainTex, v_Uv);
    o_Color = vec4(clamp(color.rgb + _ColorBias.rgb, 0.0, 1.0), 1.0);
}
#endif
