#version 300 es
// Garments: the lit look plus how wet and how dusty each part is, by its height on the garment, and
// the dye painted on it.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
// The garment's own extent along its height (model space y), hem to collar.
uniform float _Bottom;
uniform float _Top;
// The garment's own coordinates to where the dye camera painted them (texture coordinates).
uniform mat4 _DyeMatrix;

out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_height;  // 0 at the hem, 1 at the collar
out vec2 v_local;
out vec2 v_dyeUv;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_color = a_color;
    v_height = (a_position.y - _Bottom) / max(_Top - _Bottom, 1e-4);
    v_local = a_position.xy;
    vec4 dye = _DyeMatrix * vec4(a_position, 1.0);
    v_dyeUv = dye.xy / dye.w;
    gl_Position = u_viewProj * world;
}
