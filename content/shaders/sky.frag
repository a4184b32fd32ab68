#version 300 es
precision highp float;  // not mediump: see lit.frag

in vec3 v_direction;

uniform vec4 _TopColor;
uniform vec4 _HorizonColor;
uniform vec4 _BottomColor;

out vec4 fragColor;

void main() {
    float y = normalize(v_direction).y;
    vec3 up = mix(_HorizonColor.rgb, _TopColor.rgb, smoothstep(0.0, 0.6, y));
    vec3 down = mix(_HorizonColor.rgb, _BottomColor.rgb, smoothstep(0.0, 0.35, -y));
    fragColor = vec4(y >= 0.0 ? up : down, 1.0);
}
