#version 300 es
precision highp float;  // the dust pattern's hash needs the full float

in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_height;
in vec2 v_local;
in vec2 v_dyeUv;

uniform vec3 u_cameraPos;
uniform vec4 _Color;
uniform sampler2D _MainTex;
// The garment's colours, published by the clothes display.
uniform vec4 _MainColor;
// Washing: how far up the garment is wet and washed (0.9 = all of it), and how dry it is.
uniform float _WetHeight;
uniform float _Dryness;
uniform float _Cleanliness;
uniform vec4 _DustColor;
// 1 for a garment that comes in dusty (one that will be washed), 0 for a clean one.
uniform float _Dusty;
// What the dye station painted (alpha: where), and how strongly it shows (0 before any dyeing).
uniform sampler2D _DyeTex;
uniform float _DyeAmount;

out vec4 fragColor;

const vec3 kToKey = vec3(-0.45, 0.78, -0.44);
const vec3 kKeyColor = vec3(1.00, 0.93, 0.82);
const vec3 kSkyColor = vec3(0.86, 0.89, 0.96);
const vec3 kGroundColor = vec3(0.64, 0.58, 0.54);

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

// Soft blotches of dust, a few across the garment.
float dust(vec2 p) {
    vec2 cell = floor(p * 5.0);
    vec2 f = fract(p * 5.0);
    float a = hash(cell);
    float b = hash(cell + vec2(1.0, 0.0));
    float c = hash(cell + vec2(0.0, 1.0));
    float d = hash(cell + vec2(1.0, 1.0));
    vec2 u = f * f * (3.0 - 2.0 * f);
    float n = mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
    float speck = step(0.93, hash(floor(p * 40.0)));
    return clamp(smoothstep(0.45, 0.8, n) * 0.8 + speck * 0.5, 0.0, 1.0);
}

void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color * _MainColor * v_color;
    vec4 dye = texture(_DyeTex, clamp(v_dyeUv, 0.0, 1.0));
    albedo.rgb = mix(albedo.rgb, dye.rgb, clamp(dye.a * _DyeAmount, 0.0, 1.0));
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    if (dot(n, toEye) < 0.0) n = -n;

    // Above the washed line the dust is still there.
    float washedTo = _Cleanliness / 0.9;
    float dirty = _Dusty * step(washedTo, v_height) * dust(v_local);
    albedo.rgb = mix(albedo.rgb, _DustColor.rgb, dirty * 0.55);

    // Below the wet line the cloth is darker and a little glossy until it has dried.
    float wetTo = _WetHeight / 0.9;
    float wet = (1.0 - clamp(_Dryness, 0.0, 1.0)) * (1.0 - smoothstep(wetTo - 0.02, wetTo + 0.02, v_height));
    albedo.rgb *= 1.0 - 0.38 * wet;

    float key = clamp(dot(n, normalize(kToKey)) * 0.75 + 0.25, 0.0, 1.0);
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(normalize(kToKey) + toEye);
    float gloss = clamp(dot(n, halfway), 0.0, 1.0);
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;  // a cheap gloss^8
    vec3 lit = albedo.rgb * (ambient * 0.62 + kKeyColor * key * 0.50) + vec3(gloss * (0.06 + 0.22 * wet));
    fragColor = vec4(lit, albedo.a);
}
