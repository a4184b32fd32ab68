#version 300 es
precision highp float;

in vec3 v_normal;
in vec4 v_color;

// The garment's own colours, published by the clothes display.
uniform vec4 _MainColor;
uniform vec4 _DarkColor;

out vec4 fragColor;

void main() {
    // Red of the vertex colour: 0 deep in the tear, towards 1 where the torn threads fray.
    vec3 inside = _DarkColor.rgb * 0.55;
    vec3 frayed = mix(_DarkColor.rgb, _MainColor.rgb, 0.75);
    float light = 0.8 + 0.2 * clamp(normalize(v_normal).y, 0.0, 1.0);
    fragColor = vec4(mix(inside, frayed, v_color.r) * light, 1.0);
}
