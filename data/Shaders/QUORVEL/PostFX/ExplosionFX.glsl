// Shock waves over the rendered image. The mesh is a grid over the unit square (positions equal
// texture coordinates); each vertex works out how far up to four rings push its image lookup and
// how much they tint it, and the fragment reads the image there.
//
// Slot N: _Wave<N>ParamSet0 = (centre x, centre y, amplitude, frequency), _Wave<N>ParamSet1 =
// (1 / radius, speed, time in seconds, 1 while the slot is live). A ring's front travels out from
// the centre at `speed` (viewport widths a second); its ripples are `frequency` radians per
// viewport width; it fades out towards `radius` and over its first seconds. A slot of zeros, or one
// still waiting for its delay (time < 0), has no effect.
// _UVOffsAndAspectScale = (half a texel across, half a texel up, 1, height / width): the aspect
// keeps the rings round. _Params.x scales the tint, _Color0 tints the crests and _Color1 the troughs.
uniform sampler2D _MainTex;
uniform vec4 _Params;
uniform vec4 _Color0;
uniform vec4 _Color1;
uniform vec4 _UVOffsAndAspectScale;
uniform vec4 _Wave0ParamSet0;
uniform vec4 _Wave0ParamSet1;
uniform vec4 _Wave1ParamSet0;
uniform vec4 _Wave1ParamSet1;
uniform vec4 _Wave2ParamSet0;
uniform vec4 _Wave2ParamSet1;
uniform vec4 _Wave3ParamSet0;
uniform vec4 _Wave3ParamSet1;

const float kDisplacement = 0.06;  // viewport units of lookup shift at amplitude 1
const float kTint = 0.35;          // share of the tint colour at amplitude 1 and _Params.x 1
const float kFadeTime = 1.6;       // seconds over which a ring loses half its strength

// Light handed on by the light pass before (_SourceLit 1, and the variant SOURCE_LIT), added to what each pixel reads, as that
// pass would have drawn it before the rings moved the image. That pass works its light out at the
// vertices of its grid (_LightGridCells: cells across and up) and spreads it over each cell's two
// triangles; _LightGridTex holds those vertex values, one texel each, so a pixel takes the light at
// the point it reads from the three corners of the light grid's triangle there.
uniform float _SourceLit;
uniform vec4 _LightGridCells;

#ifdef VERTEX
in vec3 a_Position;
out vec2 v_Uv;
out vec3 v_Tint;

void AddWave(vec4 set0, vec4 set1, vec2 uv, inout vec2 offset, inout vec3 tint) {
    if (set1.w <= 0.0 || set1.z < 0.0) return;
    vec2 d = uv - set0.xy;
    d.y *= _UVOffsAndAspectScale.w / max(_UVOffsAndAspectScale.z, 1e-4);
    float r = length(d);
    float front = set1.y * set1.z;
    float phase = (r - front) * set0.w;
    // A packet of a few ripples around the front.
    float envelope = exp(-phase * phase * 0.08);
    float reach = clamp(1.0 - r * set1.x, 0.0, 1.0);
    float age = 1.0 / (1.0 + set1.z / kFadeTime);
    float ripple = sin(phase) * envelope * reach * age * set0.z;
    vec2 dir = r > 1e-5 ? d / r : vec2(0.0);
    dir.y /= max(_UVOffsAndAspectScale.w, 1e-4);
    offset += dir * ripple * kDisplacement;
    tint += (ripple > 0.0 ? _Color0.rgb : _Color1.rgb) * abs(ripple);
}

void main() {
    vec2 uv = a_Position.xy;
    vec2 offset = vec2(0.0);
    vec3 tint = vec3(0.0);
    AddWave(_Wave0ParamSet0, _Wave0ParamSet1, uv, offset, tint);
    AddWave(_Wave1ParamSet0, _Wave1ParamSet1, uv, offset, tint);
    AddWave(_Wave2ParamSet0, _Wave2ParamSet1, uv, offset, tint);
    AddWave(_Wave3ParamSet0, _Wave3ParamSet1, uv, offset, tint);
    v_Uv = uv + offset;
    v_Tint = tint * kTint * _Params.x;
    gl_Position = vec4(a_Position.xy * 2.0 - 1.0, -1.0, 1.0);  // at the near plane: never hidden
}
#endif

#ifdef FRAGMENT
// A colour grade handed on by the pass before (_SourceGraded 1): what is read goes through
// _SourceGrade (the transpose of the matrix acting on the colour column (r, g, b, 1)) first,
// exactly as the grading pass would have drawn it.
uniform float _SourceGraded;
uniform mat4 _SourceGrade;

vec3 Graded(vec3 color) {
    if (_SourceGraded > 0.5) color = clamp((vec4(color, 1.0) * _SourceGrade).rgb, 0.0, 1.0);
    return color;
}

in vec2 v_Uv;
in vec3 v_Tint;
out vec4 o_Color;

#ifdef SOURCE_LIT
uniform sampler2D _LightGridTex;

// The light pass's light at viewport point `uv`, spread over its grid's triangles as it draws
// them: cell (i, j) is split along its diagonal from (i + 1, j) to (i, j + 1).
vec3 GridLightAt(vec2 uv) {
    vec2 cells = max(_LightGridCells.xy, vec2(1.0));
    vec2 g = uv * cells;
    vec2 cell = min(floor(g), cells - 1.0);
    vec2 f = g - cell;
    ivec2 c = ivec2(cell);
    bool upper = f.x + f.y > 1.0;
    vec3 l10 = texelFetch(_LightGridTex, c + ivec2(1, 0), 0).rgb;
    vec3 l01 = texelFetch(_LightGridTex, c + ivec2(0, 1), 0).rgb;
    vec3 corner = texelFetch(_LightGridTex, upper ? c + ivec2(1, 1) : c, 0).rgb;
    vec2 w = upper ? vec2(1.0) - f.yx : f;
    return corner * (1.0 - w.x - w.y) + l10 * w.x + l01 * w.y;
}
#endif

void main() {
    vec2 uv = clamp(v_Uv, vec2(0.0), vec2(1.0));
    vec4 color = texture(_MainTex, uv);
#ifdef SOURCE_LIT
    color.rgb = min(Graded(color.rgb) + GridLightAt(uv), vec3(1.0));
#else
    color.rgb = Graded(color.rgb);
#endif
    o_Color = vec4(color.rgb + v_Tint * (0.35 + color.rgb), 1.0);
}
#endif
