#version 300 es
precision highp float;
// A pattern printed in a colour trio: the texture's red, green and blue weigh "_ColorX", "_ColorY"
// and "_ColorZ", its alpha says where ink goes (the patterns print their ground too, in the light
// colour, so the motif reads against it whatever the garment's own colour). "_Clip" is how far the
// print has got: the ink lies down from one side with a ragged front until at 1 the layer is cleanly
// printed; past 1 it is over-inked, smudged and blotted, and a little darker. "_Invert" 1 swaps the
// principal and the light colour: a light motif on a ground of the principal.
// The ink is flat colour lit as the cloth under it: the garment's seams, stitches and soft shading
// ("_DetailTex", as the garment shows them) darken it as they darken the cloth.

in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in float v_across;
in vec2 v_outline;

uniform vec3 u_cameraPos;
uniform sampler2D _MainTex;
uniform vec4 _ColorX;
uniform vec4 _ColorY;
uniform vec4 _ColorZ;
uniform float _Clip;
uniform float _Invert;
uniform sampler2D _DetailTex;
uniform float _DetailOn;

out vec4 fragColor;

const vec3 kToKey = vec3(-0.45, 0.78, -0.44);
const vec3 kKeyColor = vec3(1.00, 0.93, 0.82);
const vec3 kSkyColor = vec3(0.86, 0.89, 0.96);
const vec3 kGroundColor = vec3(0.64, 0.58, 0.54);

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float noise(vec2 p) {
    vec2 i = floor(p), f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(hash(i), hash(i + vec2(1, 0)), u.x), mix(hash(i + vec2(0, 1)), hash(i + vec2(1, 1)), u.x), u.y);
}

// The pattern repeats; sampled with the unwrapped coordinates' gradients so no seam shows.
vec4 pattern(vec2 uv) {
    return textureGrad(_MainTex, fract(uv), dFdx(uv), dFdy(uv));
}

void main() {
    if (_Clip <= 0.0) discard;
    // The front of the ink: ragged, reaching the far side exactly at 1.
    float front = v_across * 0.925 + noise(v_uv * 9.0) * 0.06;
    float printed = 1.0 - smoothstep(_Clip - 0.015, _Clip, front);
    if (printed <= 0.0) discard;

    float over = clamp((_Clip - 1.0) / 0.2, 0.0, 1.0);
    vec4 t = pattern(v_uv);
    if (over > 0.0) {
        // Held too long: the print slips and doubles, and ink pools in blots.
        vec4 slip = pattern(v_uv + vec2(0.035, -0.02) * over);
        t = t.a >= slip.a ? t : slip;
        t.a = max(t.a, slip.a * 0.85);
        float blot = smoothstep(0.62, 0.8, noise(v_uv * 5.0 + 3.1));
        t.rgb = mix(t.rgb, vec3(0.0, 0.0, 1.0), blot * over * 0.6);
        t.a = max(t.a, blot * over * 0.9);
    }
    float sum = t.r + t.g + t.b;
    vec3 w = sum > 0.0001 ? t.rgb / sum : vec3(1.0, 0.0, 0.0);
    if (_Invert > 0.5) w = w.yxz;
    vec3 ink = _ColorX.rgb * w.x + _ColorY.rgb * w.y + _ColorZ.rgb * w.z;
    float alpha = t.a;
    ink *= 1.0 - 0.22 * over;
    alpha *= printed;
    if (alpha <= 0.004) discard;

    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    if (dot(n, toEye) < 0.0) n = -n;
    float key = clamp(dot(n, normalize(kToKey)) * 0.75 + 0.25, 0.0, 1.0);
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5);
    vec3 detail = mix(vec3(1.0), texture(_DetailTex, v_outline).rgb, _DetailOn);
    float shade = detail.r * mix(1.0, detail.g, 0.8) * mix(1.0, detail.b, 0.9);
    // Ink soaks into the cloth: a little flatter than the fabric around it.
    vec3 lit = ink * (ambient * 0.66 + kKeyColor * key * 0.46) * shade;
    fragColor = vec4(lit, alpha * 0.97);
}
