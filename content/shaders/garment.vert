#version 300 es
// Garments: the lit look plus how wet and how dusty each part is, by its height on the garment, and
// the dye painted on it, and where it sits on the paint masks of the stain and ironing stations.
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
// Its outline's bounds in model space: left, bottom, right, top.
uniform vec4 _OutlineBounds;
// From the world to the stain and ironing stations' paint masks (orthographic: no divide needed).
uniform mat4 _StainMaskMatrix;
uniform mat4 _IronMaskMatrix;

out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out vec4 v_color;
out float v_height;  // 0 at the hem, 1 at the collar
out vec2 v_local;
out vec2 v_dyeUv;
out vec2 v_outline;  // 0..1 over the outline's bounds
out vec2 v_stainMask;
out vec2 v_ironMask;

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
    v_outline = (a_position.xy - _OutlineBounds.xy) / max(_OutlineBounds.zw - _OutlineBounds.xy, vec2(1e-4));
    v_stainMask = (_StainMaskMatrix * world).xy;
    v_ironMask = (_IronMaskMatrix * world).xy;
    gl_Position = u_viewProj * world;
}
