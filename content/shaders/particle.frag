#version 300 es
precision highp float;  // not mediump: see lit.frag

in vec2 v_uv;
in vec4 v_color;

uniform vec4 _Color;
uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
    vec2 p = v_uv * 2.0 - 1.0;
    float disc = 1.0 - smoothstep(0.55, 1.0, length(p));
    vec4 tex = texture(_MainTex, v_uv);
    fragColor = vec4(v_color.rgb * _Color.rgb * tex.rgb, v_color.a * _Color.a * tex.a * disc);
}
