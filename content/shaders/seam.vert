#version 300 es
// A torn seam: the inside of the cloth showing through, frayed at its edges.
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 3) in vec4 a_color;

uniform mat4 u_model;
uniform mat4 u_viewProj;
uniform mat3 u_normalMatrix;

out vec3 v_normal;
out vec4 v_color;

void main() {
    v_normal = u_normalMatrix * a_normal;
    v_color = a_color;
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
