#version 300 es
// World sprites: a textured quad tinted by the renderer's colour.
layout(location = 0) in vec3 a_position;
layout(location = 2) in vec2 a_uv;

uniform mat4 u_model;
uniform mat4 u_viewProj;
// xy scale and zw offset of the quad's texture coordinates (flips).
uniform vec4 u_uvTransform;

out vec2 v_uv;

void main() {
    v_uv = a_uv * u_uvTransform.xy + u_uvTransform.zw;
    gl_Position = u_viewProj * (u_model * vec4(a_position, 1.0));
}
