// A model's texture, lit from the upper left and tinted. Colours are premultiplied.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture;
uniform vec4 u_color;

varying vec2 v_uv;
varying vec3 v_normal;

const vec3 kLight = vec3(-0.34, 0.46, 0.82);

void main() {
  vec4 paint = texture2D(u_texture, v_uv, -0.6);
  if (paint.a < 0.01) discard;
  float lit = max(dot(normalize(v_normal), kLight), 0.0);
  vec3 color = paint.rgb * (0.68 + 0.4 * lit) + 0.2 * paint.a * pow(lit, 40.0);
  gl_FragColor = vec4(min(color, paint.a) * u_color.rgb, paint.a) * u_color.a;
}
