/*
 * Keeps what is known of the GL context for the whole process, and builds shader programs.
 * `contextOpened` must run with the context current and before the getters are relied on, as it
 * reads the abilities from GL's own strings. Other code registers functions that
 * `deleteUnusedPrograms` runs on request.
 */
#include "engine/render/gl_context.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/io/console.h"

namespace engine::gl {
namespace {

constexpr int kLogLength = 1024;

std::vector<void (*)()>& deleters() {
  static auto* all = new std::vector<void (*)()>;
  return *all;
}

// Counts openings and never goes back, so a number kept from an earlier context differs from the
// present one.
int opened = 0;
bool isOpen = false;
bool gles3 = false;
bool mipmaps = false;
bool swizzle = false;
bool oneTextureAtATime = false;
bool keepsTriangles = false;

// `glGetString` returns null when no context is current; that counts as no mention.
bool mentions(GLenum property, const char* word) {
  const auto* text = reinterpret_cast<const char*>(glGetString(property));
  return text && std::strstr(text, word);
}

GLuint attachShader(GLuint program, GLenum kind, const std::string& source) {
  const GLuint shader = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  if (!compiled) {
    char message[kLogLength] = "";
    glGetShaderInfoLog(shader, kLogLength, nullptr, message);
    log("a shader does not compile: %s", message);
  }
  // Attached even when it did not compile: the link then fails, and `buildProgram` reports that
  // and returns 0.
  glAttachShader(program, shader);
  return shader;
}

}  // namespace

int context() { return isOpen ? opened : 0; }

// Finds the abilities afresh, which also discards what the two setters chose before.
void contextOpened() {
  ++opened;
  isOpen = true;
  gles3 = mentions(GL_VERSION, "OpenGL ES 3");
  mipmaps = gles3;
  swizzle = gles3;
  // These are Mesa's software renderers, which draw on the processor.
  oneTextureAtATime = mentions(GL_RENDERER, "llvmpipe") || mentions(GL_RENDERER, "softpipe");
  keepsTriangles = oneTextureAtATime;
}

// The abilities keep their last values; just `context` turns to 0.
void contextClosed() { isOpen = false; }

bool isGles3() { return gles3; }

bool hasMipmaps() { return mipmaps; }

bool hasSwizzle() { return swizzle; }

bool bindsOneTextureAtATime() { return oneTextureAtATime; }

void setBindsOneTextureAtATime(bool oneAtATime) { oneTextureAtATime = oneAtATime; }

bool keepsSentTriangles() { return keepsTriangles; }

void setKeepsSentTriangles(bool keeps) { keepsTriangles = keeps; }

// Registering a function again has no effect, so callers may do so repeatedly.
void addUnusedProgramDeleter(void (*deleteUnused)()) {
  if (std::find(deleters().begin(), deleters().end(), deleteUnused) == deleters().end()) {
    deleters().push_back(deleteUnused);
  }
}

void deleteUnusedPrograms() {
  for (void (*deleteUnused)() : deleters()) deleteUnused();
}

// `attributes` must end with a null. Returns 0 when the program does not link, after logging why.
unsigned buildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                      const char* const* attributes) {
  const GLuint program = glCreateProgram();
  const GLuint shaders[] = {attachShader(program, GL_VERTEX_SHADER, vertexSource),
                            attachShader(program, GL_FRAGMENT_SHADER, fragmentSource)};
  // An attribute's index in the list becomes its location. Bindings take effect at linking, so
  // they must come first.
  for (GLuint i = 0; attributes[i]; ++i) glBindAttribLocation(program, i, attributes[i]);
  glLinkProgram(program);
  // A linked program needs its shaders no more, nor GL its compiler until the next program.
  for (const GLuint shader : shaders) {
    glDetachShader(program, shader);
    glDeleteShader(shader);
  }
  glReleaseShaderCompiler();
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked) return program;
  char message[kLogLength] = "";
  glGetProgramInfoLog(program, kLogLength, nullptr, message);
  log("a shader program does not link: %s", message);
  glDeleteProgram(program);
  return 0;
}

}  // namespace engine::gl
