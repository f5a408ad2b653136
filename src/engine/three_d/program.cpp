/*
 * Builds shader programs on first use in a GL context and feeds them their uniforms. A program
 * keeps its sources, so that it can be linked again after a new context, a reload or a time
 * unused. A program state stores values without touching GL and hands them over in `apply`, which
 * must make the program current first, because GL sets uniforms on the current program.
 */
#include "engine/three_d/program.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <set>

#include "engine/io/clock.h"
#include "engine/io/files.h"
#include "engine/render/gl_context.h"
#include "engine/render/texture.h"
#include "engine/scene/camera.h"
#include "engine/three_d/mesh.h"

namespace engine {
namespace {

/// Beyond this a float would be too coarse for smooth motion.
constexpr double kTimePeriod = 1000;

/// Every program that lives.
std::set<Program*>& programs() {
  static auto* all = new std::set<Program*>;
  return *all;
}

}  // namespace

Program& Program::cached(std::string_view key, std::string_view vertexFile,
                         std::string_view fragmentFile) {
  static auto* cache = new std::map<std::string, RefPtr<Program>>;
  // A new key gets an empty reference, which is then filled. For a known key the file names are
  // ignored, even if they differ.
  RefPtr<Program>& program = (*cache)[std::string(key)];
  if (!program) program = create<Program>(vertexFile, fragmentFile);
  return *program;
}

Program& Program::standard() {
  return cached("standard", "Shaders3D/Model.vert", "Shaders3D/Model.frag");
}

Program::Program(std::string_view vertexFile, std::string_view fragmentFile) {
  reload(vertexFile, fragmentFile);
  programs().insert(this);
}

Program::~Program() {
  programs().erase(this);
  discard();
}

// Discarding leaves the program in the set, so the loop's iterator stays valid, and its sources
// remain for the next `use`.
void Program::deleteUnused() {
  const double now = Clock::seconds();
  for (Program* program : programs()) {
    if (program->name_ != 0 && now - program->lastUsed_ >= gl::kProgramKeptUnusedSeconds) {
      program->discard();
    }
  }
}

void Program::reload(std::string_view vertexFile, std::string_view fragmentFile) {
  discard();
  vertexSource_ = files::read(vertexFile).value_or("");
  fragmentSource_ = files::read(fragmentFile).value_or("");
}

// Clearing the context makes the next `use` link again. A name from an earlier context is only
// forgotten, since it may mean another program in this one.
void Program::discard() {
  if (name_ != 0 && context_ == gl::context()) glDeleteProgram(name_);
  name_ = 0;
  context_ = 0;
}

bool Program::use() {
  lastUsed_ = Clock::seconds();
  if (context_ != gl::context()) {
    context_ = gl::context();
    // The context is noted even when the build gives 0, so a faulty shader is not compiled again
    // each frame, but only after a reload or in a new context.
    name_ = gl::buildProgram(vertexSource_, fragmentSource_, kVertexAttributeNames);
    // Locations are those of one linked program and may differ after another link.
    locations_.clear();
    gl::addUnusedProgramDeleter(&Program::deleteUnused);
  }
  glUseProgram(name_);
  return name_ != 0;
}

bool Program::isLinked() const { return name_ != 0 && context_ == gl::context(); }

// An unknown uniform has the location -1, which is remembered too and which GL's uniform calls
// ignore. The look-up in the map makes no string; only the first request for a name does.
int Program::location(std::string_view uniform) {
  if (const auto found = locations_.find(uniform); found != locations_.end()) return found->second;
  const std::string name(uniform);
  return locations_[name] = glGetUniformLocation(name_, name.c_str());
}

void Program::setBuiltInUniforms(const Mat4& modelTransform) {
  glUniformMatrix4fv(location("u_model"), 1, GL_FALSE, modelTransform.m);
  if (const Camera* camera = Camera::current()) {
    glUniformMatrix4fv(location("u_viewProjection"), 1, GL_FALSE, camera->viewProjection().m);
  }
  // After 1003.5 seconds the shader reads 3.5.
  setUniform("u_time", std::fmod(Clock::seconds(), kTimePeriod));
}

void Program::setUniform(std::string_view name, float value) { glUniform1f(location(name), value); }

void Program::setUniform(std::string_view name, std::span<const float> vectors) {
  // The count is in vec4s: a palette of 32 joints has 384 floats, so 96 vectors.
  glUniform4fv(location(name), vectors.size() / 4, vectors.data());
}

void Program::setSampler(std::string_view name, int textureUnit) {
  glUniform1i(location(name), textureUnit);
}

void ProgramState::setTexture(const std::string& name, Texture& texture) {
  // A model is seen at any distance.
  texture.needMipmaps();
  textures_[name] = &texture;
}

// A name that is not a standard attribute matches nothing and is ignored.
void ProgramState::setVertexAttribPointer(std::string_view name, int components, unsigned type,
                                          bool normalised, int stride, size_t offset) {
  for (unsigned location = 0; kVertexAttributeNames[location]; ++location) {
    if (name == kVertexAttributeNames[location]) {
      attributes_[location] = {components, type, normalised, stride, offset};
    }
  }
}

void ProgramState::bindVertexAttributes() const {
  // Clears what an earlier mesh enabled, so that attributes without a pointer fall back to the
  // fixed values.
  Mesh::resetAttributes();
  for (const auto& [location, pointer] : attributes_) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, pointer.components, pointer.type,
                          pointer.normalised ? GL_TRUE : GL_FALSE, pointer.stride,
                          reinterpret_cast<const void*>(pointer.offset));
  }
}

bool ProgramState::apply(const Mat4& modelTransform) {
  if (!program_->use()) return false;
  program_->setBuiltInUniforms(modelTransform);
  for (const auto& [name, vector] : vectors_) program_->setUniform(name, vector);
  // Textures take units from 0 upwards in the order of their names, and each sampler is told its
  // unit.
  int unit = 0;
  for (const auto& [name, texture] : textures_) {
    glActiveTexture(GL_TEXTURE0 + unit);
    texture->bind();
    program_->setSampler(name, unit++);
  }
  return true;
}

}  // namespace engine
