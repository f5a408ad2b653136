// A swimming fish, lit from the upper left, each vertex hanging on two joints.
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec2 a_uv;
attribute vec4 a_joints;
attribute vec4 a_weights;

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform float u_time;
uniform vec4 u_matrixPalette[96];
// Counts the fish of the frame. Each has a slice of the far depths to itself, over the last one's.
uniform float u_depthSlice;

varying vec2 v_uv;
varying vec2 v_lightUv;
varying float v_lit;

const vec3 kLight = vec3(-0.34, 0.46, 0.82);
const float kSliceDepth = 0.0008;
const float kSliceHeight = 400.0;
const vec2 kShadowFall = vec2(0.25, -0.4);
const vec2 kLeastShadowFall = vec2(4.0, -7.0);
const float kLightTile = 300.0;

vec4 skinRow(int row) {
  return u_matrixPalette[int(a_joints.x) * 3 + row] * a_weights.x +
         u_matrixPalette[int(a_joints.y) * 3 + row] * a_weights.y;
}

void main() {
  mat4 skin = mat4(skinRow(0), skinRow(1), skinRow(2), vec4(0.0, 0.0, 0.0, 1.0));
  vec4 world = u_model * (vec4(a_position, 1.0) * skin);
  // The model's shadow faces down. It falls the same way however the fish is turned.
  if (a_normal.z < -0.99) world.xy += kLeastShadowFall - kShadowFall * a_position.z;

  // Without perspective, so that a fish is seen exactly where its body is hit.
  gl_Position = u_viewProjection * vec4(world.xy, 0.0, 1.0);
  float height = u_depthSlice + 0.5 + world.z / kSliceHeight;
  gl_Position.z = (1.0 - kSliceDepth * height) * gl_Position.w;

  // Whole tiles and whole waves in 1000 seconds, when the time starts again.
  vec2 ripple = 0.025 * sin(world.yx / 41.0 + u_time * 1.508);
  v_lightUv = world.xy / kLightTile + fract(u_time * vec2(0.035, 0.022)) + ripple;
  v_lit = max(dot(normalize((u_model * (vec4(a_normal, 0.0) * skin)).xyz), kLight), 0.0);
  v_uv = a_uv;
}
