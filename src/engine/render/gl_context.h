#pragma once

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

#include <string>

/// What the drawing code needs to know of the window's GL context. UI thread only.
namespace engine::gl {

/// Numbers the contexts from 1; 0 while there is none. A GL name is good only in the context that
/// made it.
int context();
/// The window calls these.
void contextOpened();
void contextClosed();

/// Whether the context is GL ES 3, which has fences and copies between frame buffers.
bool isGles3();
/// Whether textures of any size can have mipmaps, and only as many as asked for.
bool hasMipmaps();
/// Whether a texture can show one of its channels in all four, so that a single byte of each
/// texel does the work of four.
bool hasSwizzle();

/// A software renderer pays for every sampler of a shader at every pixel, and little for a draw
/// call, so it is given a batch one texture at a time. Set from the renderer's name on opening.
bool bindsOneTextureAtATime();
void setBindsOneTextureAtATime(bool oneAtATime);

/// A software renderer keeps a record of every triangle that it is sent, some 400 bytes, until it
/// has rasterised the frame, so that who sends many in a frame should wait for it now and then
/// (`glFinish`). Set from the renderer's name on opening.
bool keepsSentTriangles();
void setKeepsSentTriangles(bool keeps);

/// The depth buffer of a frame that draws models, in the window and off the screen alike. Fins
/// close to a fish's body need 24 bits to be drawn as they are modelled.
inline constexpr GLenum kDepthFormat = GL_DEPTH_COMPONENT24_OES;

/// Opens a fragment shader: full precision where the device has it.
inline constexpr char kFragmentPrecision[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

/// A program holds about a megabyte of a software renderer's memory, and costs a frame tens of
/// milliseconds to build again: one that no frame has drawn with for this long is deleted, and
/// built again when it is next needed.
inline constexpr double kProgramKeptUnusedSeconds = 10;

/// Adds a way to delete the programs gone unused, taken each time a frame begins; once for each.
void addUnusedProgramDeleter(void (*deleteUnused)());
/// The rasteriser calls it as each frame begins.
void deleteUnusedPrograms();

/// A linked program, whose attributes have the locations of their places in `attributes` (a list
/// that ends with null). 0 and a line on the console when it does not compile.
unsigned buildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                      const char* const* attributes);

}  // namespace engine::gl
