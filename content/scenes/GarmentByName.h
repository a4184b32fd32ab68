#pragma once
// Finds a garment of "Clothes" by the name a player types on the command line.

#include <string>

namespace thimble {
class ClothingArticle;
}

namespace thimble::content {

/// The garment "Clothes/<Name>" (or just "<Name>"); nullptr with `error` naming the garments the
/// folder holds when there is none of that name, or saying why the folder did not load.
ClothingArticle* findGarment(const std::string& name, std::string& error);

}  // namespace thimble::content
