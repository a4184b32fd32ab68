/*
 * Looks up the asset database in the current runtime's services and throws AssetError when there
 * is none.
 */
#include "engine/assets/assets.h"
#include "engine/core/Runtime.h"

namespace engine::assets {

AssetDatabase& database() {
    if (AssetDatabase* db = Runtime::current().service<AssetDatabase>()) return *db;
    throw AssetError("", "", "an asset database set up in the runtime before content is loaded");
}

}  // namespace engine::assets
