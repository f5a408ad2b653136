// A skinned model, each vertex hanging on two joints.
attribute vec3 a_position;
attribute vec3 a_normal;
attribute vec2 a_uv;
attribute vec4 a_joints;
attribute vec4 a_weights;

uniform mat4 u_model;
uniform mat4 u_viewProjection;
uniform vec4 u_matrixPalette[96];

varying vec2 v_uv;
varying vec3 v_normal;

vec4 skinRow(int row) {
  return u_matrixPalette[int(a_joints.x) * 3 + row] * a_weights.x +
         u_matrixPalette[int(a_joints.y) * 3 + row] * a_weights.y;
}

void main() {
  mat4 skin = mat4(skinRow(0), skinRow(1), skinRow(2), vec4(0.0, 0.0, 0.0, 1.0));
  gl_Position = u_viewProjection * (u_model * (vec4(a_position, 1.0) * skin));
  v_normal = normalize((u_model * (vec4(a_normal, 0.0) * skin)).xyz);
  v_uv = a_uv;
}
