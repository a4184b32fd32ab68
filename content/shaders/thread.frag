#version 300 es
precision highp float;  // not mediump: see lit.frag

in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
in vec4 v_color;

uniform vec3 u_cameraPos;
uniform vec4 _Color;
// The garment's thread colour, published by the clothes display for the level: the thread on the
// needle is the thread the stitches are sewn with.
uniform vec4 _StitchesColor;

out vec4 fragColor;

const vec3 kToKey = vec3(-0.45, 0.78, -0.44);
const vec3 kKeyColor = vec3(1.00, 0.93, 0.82);
const vec3 kSkyColor = vec3(0.86, 0.89, 0.96);
const vec3 kGroundColor = vec3(0.64, 0.58, 0.54);

void main() {
    vec3 albedo = _StitchesColor.rgb * _Color.rgb * v_color.rgb;
    vec3 n = normalize(v_normal);
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    if (dot(n, toEye) < 0.0) n = -n;
    float key = clamp(dot(n, normalize(kToKey)) * 0.75 + 0.25, 0.0, 1.0);
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5);
    // A thin dark edge keeps a pale thread visible against pale cloth.
    float facing = clamp(dot(n, toEye), 0.0, 1.0);
    float edge = mix(0.6, 1.0, facing);
    vec3 lit = albedo * (ambient * 0.62 + kKeyColor * key * 0.50) * edge;
    fragColor = vec4(lit, 1.0);
}
