#version 300 es
precision highp float;  // the dust pattern's hash needs the full float

in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;
in float v_height;
in vec2 v_local;
in vec2 v_dyeUv;
in vec2 v_outline;
in vec2 v_stainMask;
in vec2 v_ironMask;

uniform vec3 u_cameraPos;
uniform float _LitLyingDown;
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

// The cloth: a weave tile repeated _FabricTiling times a model unit (0.5 is the cloth's own shade),
// and the outline's seams and hems (r), stitches (g) and soft shading (b), 1 where there is none.
uniform sampler2D _FabricTex;
uniform float _FabricTiling;
uniform float _FabricStrength;
uniform sampler2D _DetailTex;
uniform float _DetailOn;

// Stains: dark where the stain station's paint mask is not white (red below 1).
uniform float _StainMaskOn;
uniform sampler2D _StainMask;
uniform vec4 _StainsColor;

// Creases (0.5 flat) on a garment still to be ironed; with the ironing mask, only where the iron's
// footprint has not passed (red below 1).
uniform sampler2D _CreaseTex;
uniform float _Creased;
uniform float _IronMaskOn;
uniform sampler2D _IronMask;

out vec4 fragColor;

const vec3 kToKey = vec3(-0.45, 0.78, -0.44);
const vec3 kKeyColor = vec3(1.00, 0.93, 0.82);
const vec3 kSkyColor = vec3(0.86, 0.89, 0.96);
const vec3 kGroundColor = vec3(0.64, 0.58, 0.54);

float hash(vec2 p) {
    return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453);
}

float noise(vec2 p) {
    vec2 cell = floor(p);
    vec2 f = fract(p);
    float a = hash(cell);
    float b = hash(cell + vec2(1.0, 0.0));
    float c = hash(cell + vec2(0.0, 1.0));
    float d = hash(cell + vec2(1.0, 1.0));
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(a, b, u.x), mix(c, d, u.x), u.y);
}

// Soft blotches of dust, a few across the garment.
float dust(vec2 p) {
    float n = noise(p * 5.0);
    float speck = step(0.93, hash(floor(p * 40.0)));
    return clamp(smoothstep(0.45, 0.8, n) * 0.8 + speck * 0.5, 0.0, 1.0);
}

// A paint mask's red at a point of it; outside it, white.
float maskRed(sampler2D mask, vec2 uv) {
    if (uv.x < 0.0 || uv.y < 0.0 || uv.x > 1.0 || uv.y > 1.0) return 1.0;
    return texture(mask, uv).r;
}

void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color * _MainColor * v_color;
    vec4 dye = texture(_DyeTex, clamp(v_dyeUv, 0.0, 1.0));
    albedo.rgb = mix(albedo.rgb, dye.rgb, clamp(dye.a * _DyeAmount, 0.0, 1.0));
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    if (dot(n, toEye) < 0.0) n = -n;
    // Upright things seen from in front that stand for things lying face up seen from above (the
    // ironing board) take the light as if lying down: -z is their up.
    if (_LitLyingDown > 0.5) {
        n = vec3(n.x, -n.z, n.y);
        toEye = vec3(toEye.x, -toEye.z, toEye.y);
    }

    // The weave, sampled with the tile's own gradients so the repeat shows no seam of lower detail.
    vec2 weaveAt = v_local * _FabricTiling;
    float weave = textureGrad(_FabricTex, fract(weaveAt), dFdx(weaveAt), dFdy(weaveAt)).r;
    albedo.rgb *= 1.0 + (weave - 0.5) * _FabricStrength;
    vec3 detail = mix(vec3(1.0), texture(_DetailTex, v_outline).rgb, _DetailOn);
    albedo.rgb *= detail.r * mix(1.0, detail.g, 0.8);

    // Stains, with a darker rim where the mask turns white.
    if (_StainMaskOn > 0.5) {
        float stain = 1.0 - maskRed(_StainMask, v_stainMask);
        if (stain > 0.0) {
            const float kTexel = 2.0 / 512.0;
            float around = maskRed(_StainMask, v_stainMask + vec2(kTexel, 0.0)) +
                           maskRed(_StainMask, v_stainMask - vec2(kTexel, 0.0)) +
                           maskRed(_StainMask, v_stainMask + vec2(0.0, kTexel)) +
                           maskRed(_StainMask, v_stainMask - vec2(0.0, kTexel));
            float rim = clamp(stain - (1.0 - around * 0.25), 0.0, 1.0);
            float mottle = 0.8 + 0.4 * noise(v_local * 18.0);
            vec3 dirt = _StainsColor.rgb * mottle * (1.0 - 0.35 * rim);
            albedo.rgb = mix(albedo.rgb, dirt, stain * 0.88);
        }
    }

    // Above the washed line the dust is still there.
    float washedTo = _Cleanliness / 0.9;
    if (_Dusty > 0.5 && v_height >= washedTo) albedo.rgb = mix(albedo.rgb, _DustColor.rgb, dust(v_local) * 0.55);

    // Below the wet line the cloth is darker and a little glossy until it has dried.
    float wetTo = _WetHeight / 0.9;
    float wet = (1.0 - clamp(_Dryness, 0.0, 1.0)) * (1.0 - smoothstep(wetTo - 0.02, wetTo + 0.02, v_height));
    albedo.rgb *= 1.0 - 0.38 * wet;

    // Creases light up on the side facing the light and darken on the other, until pressed flat.
    float creased = _Creased;
    if (_IronMaskOn > 0.5) creased *= 1.0 - maskRed(_IronMask, v_ironMask);
    float crease = creased > 0.0 ? (texture(_CreaseTex, v_outline).r - 0.5) * 2.0 * creased : 0.0;

    float key = clamp(dot(n, normalize(kToKey)) * 0.75 + 0.25, 0.0, 1.0);
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(normalize(kToKey) + toEye);
    float gloss = clamp(dot(n, halfway), 0.0, 1.0);
    gloss *= gloss;
    gloss *= gloss;
    gloss *= gloss;  // a cheap gloss^8
    float shade = mix(1.0, detail.b, 0.9) * (1.0 + 0.7 * crease);
    vec3 lit = albedo.rgb * (ambient * 0.62 + kKeyColor * key * 0.50) * shade + vec3(gloss * (0.06 + 0.22 * wet));
    fragColor = vec4(lit, albedo.a);
}
