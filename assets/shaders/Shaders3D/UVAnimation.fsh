// A fish's texture, lit from the upper left and under the moving light of the water's surface.
// Colours are premultiplied.
precision mediump float;

uniform sampler2D u_texture1;
uniform sampler2D u_lightTexture;
uniform vec4 v_LightColor;

varying vec2 v_uv;
varying vec2 v_lightUv;
varying vec3 v_normal;

const vec3 kLight = vec3(-0.34, 0.46, 0.82);
const vec3 kWaterLight = vec3(0.3, 0.4, 0.4);

void main() {
  vec4 paint = texture2D(u_texture1, v_uv, -0.6);
  vec3 caustics = texture2D(u_lightTexture, v_lightUv).rgb * v_LightColor.rgb;
  if (paint.a < 0.01) discard;
  float lit = max(dot(normalize(v_normal), kLight), 0.0);
  vec3 shine = 0.2 * pow(lit, 40.0) + caustics * kWaterLight * lit;
  gl_FragColor = vec4(min(paint.rgb * (0.59 + 0.5 * lit) + shine * paint.a, paint.a), paint.a);
}
