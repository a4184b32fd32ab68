#version 300 es
// High precision: every GL ES 3 device has it in fragment shaders, and Mesa's software rasteriser
// runs medium precision about twice as slowly.
precision highp float;

in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform vec3 u_cameraPos;
uniform float _LitLyingDown;
uniform vec4 _Color;
uniform sampler2D _MainTex;

out vec4 fragColor;

// Light comes from above, a little left and in front (towards the camera, which looks along +z).
const vec3 kToKey = vec3(-0.45, 0.78, -0.44);
const vec3 kKeyColor = vec3(1.00, 0.93, 0.82);
const vec3 kSkyColor = vec3(0.86, 0.89, 0.96);
const vec3 kGroundColor = vec3(0.64, 0.58, 0.54);
const vec3 kRimColor = vec3(1.00, 0.96, 0.90);

void main() {
    vec4 albedo = texture(_MainTex, v_uv) * _Color * v_color;
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    if (dot(n, toEye) < 0.0) n = -n;  // thin or open shapes seen from behind
    // Upright things seen from in front that stand for things lying face up seen from above (the
    // ironing board) take the light as if lying down: -z is their up.
    if (_LitLyingDown > 0.5) {
        n = vec3(n.x, -n.z, n.y);
        toEye = vec3(toEye.x, -toEye.z, toEye.y);
    }

    // Wrapped diffuse keeps the shadow side soft instead of black.
    float key = clamp(dot(n, normalize(kToKey)) * 0.75 + 0.25, 0.0, 1.0);
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5);
    // Powers by multiplying: a software GL calls the maths library for each lane of pow().
    float edge = 1.0 - clamp(dot(n, toEye), 0.0, 1.0);
    float rim = edge * edge * edge;
    vec3 halfway = normalize(normalize(kToKey) + toEye);
    float spec = clamp(dot(n, halfway), 0.0, 1.0);
    float spec2 = spec * spec;
    float spec8 = spec2 * spec2 * spec2 * spec2;
    float highlight = spec8 * spec8 * spec8 * 0.12;  // the 24th power

    vec3 lit = albedo.rgb * (ambient * 0.62 + kKeyColor * key * 0.50) + kRimColor * rim * 0.22 + vec3(highlight);
    fragColor = vec4(lit, albedo.a);
}
