#version 300 es
// A projector's picture on a mesh it lands on: the mesh drawn again, with the point's place in the
// projector's box (x, y across the picture, z from its near to its far plane).
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;
uniform mat4 u_projector;

out vec3 v_worldPos;
out vec3 v_normal;
out vec3 v_box;

void main() {
    vec4 world = u_model * vec4(a_position, 1.0);
    v_worldPos = world.xyz;
    v_normal = u_normalMatrix * a_normal;
    v_box = (u_projector * world).xyz;
    gl_Position = u_viewProj * world;
}
