// Stand-in until the browser build has its own PNG decoder: every picture is refused, so the
// game draws it plain (and says so once).

#include "engine/assets/PngImage.h"

namespace engine::assets {

bool decodePng(std::string_view, const std::string& file, Image&, std::string& error) {
    error = file + ": this build cannot decode PNG pictures yet";
    return false;
}

}  // namespace engine::assets
