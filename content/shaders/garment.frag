#version 300 es
precision highp float;  // the dust pattern's hash needs the full float
precision highp int;  // the hash needs all 32 bits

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

// An integer hash of the point's bits: the same on every GPU (a sine's last bits are not), and
// cheaper to run and to build than a sine.
uint mixBits(uint v) {
    v = v * 747796405u + 2891336453u;
    v = ((v >> ((v >> 28u) + 4u)) ^ v) * 277803737u;
    return (v >> 22u) ^ v;
}

float hash(vec2 p) {
    uint h = mixBits(floatBitsToUint(p.x) ^ mixBits(floatBitsToUint(p.y)));
    return float(h >> 8u) * (1.0 / 16777216.0);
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

// A few octaves of the noise, each turned and shifted against the last, so that no lattice lines up.
float fbm(vec2 p) {
    const mat2 kTurn = mat2(0.8, -0.6, 0.6, 0.8);
    float sum = 0.0;
    float amp = 0.5;
    for (int i = 0; i < 4; ++i) {
        sum += amp * noise(p);
        p = kTurn * p * 2.03 + vec2(17.1, 5.3);
        amp *= 0.5;
    }
    return sum / 0.9375;
}

// Grains of grit: about one cell in three holds a round grain, at a random place in it and of a
// random size, with a soft edge; the neighbours are looked at too, so a grain may cross its cell.
float grains(vec2 p) {
    vec2 cell = floor(p);
    float best = 0.0;
    for (int j = -1; j <= 1; ++j) {
        for (int i = -1; i <= 1; ++i) {
            vec2 c = cell + vec2(float(i), float(j));
            if (hash(c) > 0.35) continue;
            vec2 at = c + vec2(hash(c + 3.7), hash(c + 9.1));
            float radius = mix(0.15, 0.45, hash(c + 5.3));
            best = max(best, 1.0 - smoothstep(0.35, 1.0, length(p - at) / radius));
        }
    }
    return best;
}

// Dust: soft smudges of uneven shape and strength (warped noise), with grit gathered where they are.
float dust(vec2 p) {
    vec2 warp = vec2(fbm(p * 1.7 + vec2(3.1, 1.3)), fbm(p * 1.7 - vec2(7.4, 2.9)));
    // Stretched about its middle: the octaves' sum keeps close to it, and dust lies in patches.
    float n = 0.5 + (fbm(p * 2.6 + warp * 1.4) - 0.5) * 1.9;
    float smudge = smoothstep(0.45, 0.82, n);
    float grit = grains(p * 26.0 + warp * 4.0) * smoothstep(0.3, 0.65, n);
    return clamp(smudge * 0.9 + grit * 0.75, 0.0, 1.0);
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

    // Stains, with a darker rim where the mask turns white. The mask keeps them hard-edged at its
    // own pixels: looked up through a little noise and softened with the neighbours there, a stain's
    // edge is ragged and soaked into the cloth rather than cut out in steps.
    if (_StainMaskOn > 0.5) {
        const float kTexel = 2.0 / 512.0;
        vec2 at = v_stainMask + (vec2(noise(v_local * 40.0), noise(v_local * 40.0 + 11.3)) - 0.5) * kTexel;
        float here = 1.0 - maskRed(_StainMask, at);
        float around = maskRed(_StainMask, at + vec2(kTexel, 0.0)) + maskRed(_StainMask, at - vec2(kTexel, 0.0)) +
                       maskRed(_StainMask, at + vec2(0.0, kTexel)) + maskRed(_StainMask, at - vec2(0.0, kTexel));
        float stain = (here * 2.0 + 4.0 - around) / 6.0;
        if (stain > 0.0) {
            float rim = clamp(here - (1.0 - around * 0.25), 0.0, 1.0);
            float mottle = 0.75 + 0.5 * fbm(v_local * 12.0);
            vec3 dirt = _StainsColor.rgb * mottle * (1.0 - 0.35 * rim);
            albedo.rgb = mix(albedo.rgb, dirt, stain * 0.88);
        }
    }

    // Above the washed line the dust is still there.
    float washedTo = _Cleanliness / 0.9;
    if (_Dusty > 0.5 && v_height >= washedTo) albedo.rgb = mix(albedo.rgb, _DustColor.rgb, dust(v_local) * 0.55);

    // Below the wet line the cloth is a darker shade of its own colour until it has dried, a touch
    // richer as wet cloth is (the same hue: it moves away from its own grey), with a faint sheen. A
    // strong white sheen over the darkened colour would read as a muddier colour, not a wet one.
    float wetTo = _WetHeight / 0.9;
    float wet = (1.0 - clamp(_Dryness, 0.0, 1.0)) * (1.0 - smoothstep(wetTo - 0.02, wetTo + 0.02, v_height));
    albedo.rgb *= 1.0 - 0.38 * wet;
    float grey = dot(albedo.rgb, vec3(0.299, 0.587, 0.114));
    albedo.rgb = max(mix(vec3(grey), albedo.rgb, 1.0 + 0.2 * wet), vec3(0.0));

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
    vec3 lit = albedo.rgb * (ambient * 0.62 + kKeyColor * key * 0.50) * shade + vec3(gloss * (0.06 + 0.06 * wet));
    fragColor = vec4(lit, albedo.a);
}
