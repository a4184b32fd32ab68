#pragma once
// Data assets from resource folders: JSON files read into typed objects, references by path.

#include "engine/assets/Asset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/assets/Reader.h"

namespace engine::assets {

/// The runtime's asset database. Throws AssetError when none was set up.
AssetDatabase& database();

}  // namespace engine::assets
