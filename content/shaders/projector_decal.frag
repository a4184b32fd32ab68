#version 300 es
precision mediump float;
// The picture lies on the surface like a printed patch: lit as the surface is, cut at the box's
// edges, and only on faces that turn towards the projector (not through to the back).

in vec3 v_worldPos;
in vec3 v_normal;
in vec3 v_box;

uniform vec3 u_cameraPos;
uniform vec3 u_projectorDir;
uniform vec4 _Color;
uniform sampler2D _MainTex;

out vec4 fragColor;

const vec3 kToKey = vec3(-0.45, 0.78, -0.44);
const vec3 kKeyColor = vec3(1.00, 0.93, 0.82);
const vec3 kSkyColor = vec3(0.86, 0.89, 0.96);
const vec3 kGroundColor = vec3(0.64, 0.58, 0.54);

void main() {
    if (any(lessThan(v_box, vec3(0.0))) || any(greaterThan(v_box, vec3(1.0)))) discard;
    vec3 n = normalize(v_normal);
    if (dot(n, -u_projectorDir) <= 0.0) discard;
    vec4 albedo = texture(_MainTex, v_box.xy) * _Color;
    if (albedo.a <= 0.004) discard;
    vec3 toEye = normalize(u_cameraPos - v_worldPos);
    if (dot(n, toEye) < 0.0) n = -n;
    float key = clamp(dot(n, normalize(kToKey)) * 0.75 + 0.25, 0.0, 1.0);
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5);
    vec3 halfway = normalize(normalize(kToKey) + toEye);
    float sheen = pow(clamp(dot(n, halfway), 0.0, 1.0), 16.0) * 0.10;
    vec3 lit = albedo.rgb * (ambient * 0.62 + kKeyColor * key * 0.50) + vec3(sheen);
    fragColor = vec4(lit, albedo.a);
}
