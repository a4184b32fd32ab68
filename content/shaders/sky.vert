#version 300 es
// The sky behind everything: one triangle over the whole screen, coloured by view direction.
layout(location = 0) in vec3 a_position;

uniform mat4 u_inverseViewProj;

out vec3 v_direction;

vec3 unproject(vec2 ndc, float z) {
    vec4 p = u_inverseViewProj * vec4(ndc, z, 1.0);
    return p.xyz / p.w;
}

void main() {
    // The ray from the near to the far plane is linear across the screen, so it interpolates
    // exactly; it is scaled by the centre ray's length (the same for every corner) to stay near
    // unit size for the fragment shader's medium precision.
    vec3 ray = unproject(a_position.xy, 1.0) - unproject(a_position.xy, -1.0);
    float centre = length(unproject(vec2(0.0), 1.0) - unproject(vec2(0.0), -1.0));
    v_direction = ray / max(centre, 1e-6);
    gl_Position = vec4(a_position.xy, 1.0, 1.0);
}
