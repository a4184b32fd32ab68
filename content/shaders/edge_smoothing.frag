#version 300 es
precision highp float;  // not mediump: see lit.frag
// Smooths the stair steps of the 3D scene's edges after it is drawn: where the brightness changes
// sharply, the picture is read again a little along the edge's direction and blended, so a step
// becomes a slope. Elsewhere nothing is written (the screen already holds the scene), which lets a
// software GL skip the blend for every block of pixels without an edge.

uniform sampler2D u_scene;  // a copy of the screen as the scene left it
uniform vec2 u_texel;       // 1 / its size

out vec4 fragColor;

float luma(vec3 c) {
    return dot(c, vec3(0.299, 0.587, 0.114));
}

void main() {
    vec2 uv = gl_FragCoord.xy * u_texel;
    // Each corner read falls between four pixels, so the four together see the 4 x 4 around this one.
    float nw = luma(texture(u_scene, uv + vec2(-0.5, 0.5) * u_texel).rgb);
    float ne = luma(texture(u_scene, uv + vec2(0.5, 0.5) * u_texel).rgb);
    float sw = luma(texture(u_scene, uv + vec2(-0.5, -0.5) * u_texel).rgb);
    float se = luma(texture(u_scene, uv + vec2(0.5, -0.5) * u_texel).rgb);
    float lo = min(min(nw, ne), min(sw, se));
    float hi = max(max(nw, ne), max(sw, se));
    if (hi - lo < max(0.05, hi * 0.125)) discard;
    // Across the edge the brightness changes most; the reads go at right angles to that.
    vec2 dir = vec2((sw + se) - (nw + ne), (ne + se) - (nw + sw));
    float reduce = max((nw + ne + sw + se) * (0.25 / 8.0), 1.0 / 128.0);
    float scale = 1.0 / (min(abs(dir.x), abs(dir.y)) + reduce);
    dir = clamp(dir * scale, vec2(-8.0), vec2(8.0)) * u_texel;
    vec3 a = 0.5 * (texture(u_scene, uv + dir * (1.0 / 3.0 - 0.5)).rgb +
                    texture(u_scene, uv + dir * (2.0 / 3.0 - 0.5)).rgb);
    vec3 b = a * 0.5 + 0.25 * (texture(u_scene, uv - dir * 0.5).rgb + texture(u_scene, uv + dir * 0.5).rgb);
    // The wider blend may reach past the edge into something else; then the narrow one is kept.
    float lb = luma(b);
    fragColor = vec4(lb < lo || lb > hi ? a : b, 1.0);
}
