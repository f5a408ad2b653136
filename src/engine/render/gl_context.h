#pragma once

#include <string>

/// What the drawing code needs to know of the window's GL context. UI thread only.
namespace engine::gl {

/// Numbers the contexts from 1; 0 while there is none. A GL name is good only in the context that
/// made it.
int context();
/// The window calls these.
void contextOpened();
void contextClosed();

/// Whether textures of any size can have mipmaps, and only as many as asked for.
bool hasMipmaps();
/// Whether a texture can show one of its channels in all four, so that a single byte of each
/// texel does the work of four.
bool hasSwizzle();

/// A software renderer pays for every sampler of a shader at every pixel, and little for a draw
/// call, so it is given a batch one texture at a time. Set from the renderer's name on opening.
bool bindsOneTextureAtATime();
void setBindsOneTextureAtATime(bool oneAtATime);

/// Opens a fragment shader: full precision where the device has it.
inline constexpr char kFragmentPrecision[] = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
)";

/// A linked program, whose attributes have the locations of their places in `attributes` (a list
/// that ends with null). 0 and a line on the console when it does not compile.
unsigned buildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                      const char* const* attributes);

}  // namespace engine::gl
