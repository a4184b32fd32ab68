#pragma once
// The garments the shipped content holds, read from its Clothes folder as the game reads it, so
// that a test looping over them checks a new garment as soon as its data is added.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace thimble::testing {

/// The resource paths of the shipped Clothes folder ("Clothes/00_Shirt", ...), in its order.
inline std::vector<std::string> shippedGarments() {
    std::vector<std::string> paths = engine::assets::AssetDatabase(THIMBLE_CONTENT_DIR).assetPaths("Clothes");
    // A loop over no garments would pass without checking anything.
    EXPECT_GE(paths.size(), 3u) << "the Clothes folder of " << THIMBLE_CONTENT_DIR;
    return paths;
}

}  // namespace thimble::testing
