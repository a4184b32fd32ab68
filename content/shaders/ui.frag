#version 300 es
precision highp float;

in vec2 v_uv;
in vec4 v_color;
in vec4 v_shape;
in vec3 v_style;

uniform sampler2D u_texture;

out vec4 fragColor;

void main() {
    vec4 tex = texture(u_texture, v_uv);
    vec4 c = v_style.y > 0.5 ? vec4(v_color.rgb, v_color.a * tex.r) : tex * v_color;
    float radius = v_style.x;
    if (radius > 0.0) {
        vec2 q = abs(v_shape.xy) - (v_shape.zw - vec2(radius));
        float d = length(max(q, 0.0)) + min(max(q.x, q.y), 0.0) - radius;
        c.a *= clamp(0.5 - d / max(v_style.z, 1.0), 0.0, 1.0);
    }
    fragColor = c;
}
