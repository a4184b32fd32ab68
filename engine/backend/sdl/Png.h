#pragma once
// PNG files in and out: screenshots written (libpng), and pictures read back from a file with the
// asset library's one decoder. 8-bit RGBA, rows from the bottom up as the renderer keeps them.
// Internal to the SDL backend.

#include <string>

#include "engine/assets/PngImage.h"

namespace engine::sdl {

using Image = assets::Image;

/// Reads any PNG (palette, grey, 16-bit are converted) of at most 4096 x 4096 pixels; false with
/// `error` naming the file and the fault. A declared size the file is too small to hold is refused
/// before the pixels are allocated.
bool readPng(const std::string& path, Image& out, std::string& error);
/// Writes `image` (rows bottom-up) as a top-down PNG file; false with `error` on failure.
bool writePng(const std::string& path, const Image& image, std::string& error);

}  // namespace engine::sdl
