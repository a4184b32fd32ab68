// decodePng where there is no libpng (the browser build compiles this instead of PngImage.cpp).
#include "engine/assets/PngImage.h"
#include "engine/assets/StbPng.h"

namespace engine::assets {

bool decodePng(std::string_view bytes, const std::string& file, Image& out, std::string& error) {
    return decodePngStb(bytes, file, out, error);
}

}  // namespace engine::assets
