#version 300 es
// A printed layer of a garment: a thin sheet over part of its upper face. Its texture coordinates
// repeat the pattern across the layer; its vertex colour carries how far across the layer a point
// lies (r, 0 at the side the print starts from) for the print's progress.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
// The garment's outline's bounds in its own x-y plane (left, bottom, right, top): the sheet lies in
// that plane, and its seams and shading are mapped over them.
uniform vec4 _OutlineBounds;

out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out float v_across;
out vec2 v_outline;  // 0..1 over the outline's bounds

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_uv = a_uv;
    v_across = a_color.r;
    v_outline = (a_position.xy - _OutlineBounds.xy) / max(_OutlineBounds.zw - _OutlineBounds.xy, vec2(1e-4));
    gl_Position = u_viewProj * world;
}
