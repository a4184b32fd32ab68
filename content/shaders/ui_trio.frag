#version 300 es
precision mediump float;
// A picture drawn in a colour trio: its red, green and blue say how much of the first, second and
// third colour each pixel takes, its alpha where there is anything at all (the pattern textures,
// so that a button shows a pattern in the colours it would print in).

in vec2 v_uv;
in vec4 v_color;

uniform sampler2D _MainTex;
uniform vec4 _ColorX;
uniform vec4 _ColorY;
uniform vec4 _ColorZ;

out vec4 fragColor;

void main() {
    vec4 t = texture(_MainTex, v_uv);
    float sum = t.r + t.g + t.b;
    vec3 w = sum > 0.0001 ? t.rgb / sum : vec3(1.0, 0.0, 0.0);
    vec3 c = _ColorX.rgb * w.x + _ColorY.rgb * w.y + _ColorZ.rgb * w.z;
    fragColor = vec4(c * v_color.rgb, t.a * v_color.a);
}
