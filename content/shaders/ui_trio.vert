#version 300 es
// An interface quad drawn in a colour trio (see ui_trio.frag); the same quads as ui.vert.
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
// xy: this corner relative to the element's centre; zw: the element's half size (pixels).
layout(location = 3) in vec4 a_shape;
// x: corner radius in pixels (0 for square corners); y: 1 when the texture is a glyph coverage mask;
// z: width of the edge's fade in pixels (1 for a crisp edge, more for a soft shadow).
layout(location = 4) in vec3 a_style;

uniform vec2 u_screenSize;

out vec2 v_uv;
out vec4 v_color;
out vec4 v_shape;
out vec3 v_style;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    v_shape = a_shape;
    v_style = a_style;
    gl_Position = vec4(a_position / u_screenSize * 2.0 - 1.0, 0.0, 1.0);
}
