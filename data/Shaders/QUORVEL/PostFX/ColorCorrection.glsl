// The image through a colour matrix: _ColorMatrix is the transpose of the matrix that acts on the
// colour column (r, g, b, 1), so the colour multiplies it as a row (a full-screen copy; the quad
// comes in clip space already).
uniform sampler2D _MainTex;
uniform mat4 _ColorMatrix;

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
    vec4 graded = vec4(color.rgb, 1.0) * _ColorMatrix;
    o_Color = vec4(clamp(graded.rgb, 0.0, 1.0), 1.0);
}
#endif
