#pragma once
// The PNG decoder for builds without libpng (the browser): stb_image's own inflate, behind the same
// checks as decodePng's libpng form, so that a file is taken or refused alike on every platform.

#include <string>
#include <string_view>

#include "engine/assets/PngImage.h"

namespace engine::assets {

/// decodePng on stb_image: the same pixels (8-bit RGBA, rows bottom-up) and the same refusals,
/// with `error` naming `file` and the fault.
bool decodePngStb(std::string_view bytes, const std::string& file, Image& out, std::string& error);

}  // namespace engine::assets
