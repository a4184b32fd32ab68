#version 300 es
precision highp float;  // not mediump: see lit.frag

in vec2 v_uv;

uniform vec4 u_tint;
uniform vec4 _Color;
uniform sampler2D _MainTex;

out vec4 fragColor;

void main() {
    fragColor = texture(_MainTex, v_uv) * u_tint * _Color;
}
