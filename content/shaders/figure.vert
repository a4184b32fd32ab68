#version 300 es
// The customers: the lit look's soft key and sky light, worked out at the vertices (their round,
// finely divided shapes need no more), so their pixels cost little.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform vec4 _Color;

out vec4 v_color;

const vec3 kToKey = vec3(-0.45, 0.78, -0.44);
const vec3 kKeyColor = vec3(1.00, 0.93, 0.82);
const vec3 kSkyColor = vec3(0.86, 0.89, 0.96);
const vec3 kGroundColor = vec3(0.64, 0.58, 0.54);

void main() {
    vec3 n = normalize(u_normalMatrix * a_normal);
    float key = clamp(dot(n, normalize(kToKey)) * 0.75 + 0.25, 0.0, 1.0);
    vec3 ambient = mix(kGroundColor, kSkyColor, n.y * 0.5 + 0.5);
    vec4 albedo = _Color * a_color;
    v_color = vec4(albedo.rgb * (ambient * 0.62 + kKeyColor * key * 0.55), albedo.a);
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
