// A fish's lit texture, under the moving light of the water's surface.
// Colours are premultiplied.
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif

uniform sampler2D u_texture1;
uniform sampler2D u_lightTexture;
uniform vec4 v_LightColor;

varying vec2 v_uv;
varying vec2 v_lightUv;
varying float v_lit;

const vec3 kWaterLight = vec3(0.3, 0.4, 0.4);

void main() {
  vec4 paint = texture2D(u_texture1, v_uv, -0.6);
  vec3 caustics = texture2D(u_lightTexture, v_lightUv).rgb * v_LightColor.rgb;
  if (paint.a < 0.01) discard;
  float gloss = max(v_lit * 12.0 - 11.0, 0.0);
  vec3 shine = 0.16 * gloss * gloss + caustics * kWaterLight * v_lit;
  gl_FragColor = vec4(min(paint.rgb * (0.68 + 0.4 * v_lit) + shine * paint.a, paint.a), paint.a);
}
