// Opening the customization shop in the shipped level scene, headless, over a save on disk:
// Customize draws the tabs and the first tab's pages, then every other tab is visited so that
// every page of the catalogue is drawn, and the shop closes.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/scenes/LevelScene.h"
#include "engine/assets/assets.h"
#include "engine/backend/headless/EngineServices.h"
#include "engine/core/core.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "game/economy/ResourcesManager.h"
#include "game/ui/MainPanel.h"
#include "game/ui/PanelsManager.h"
#include "game/ui/shop/ItemsPanel.h"

namespace {

namespace fs = std::filesystem;

void BM_OpenShopWholeCatalogue(benchmark::State& state) {
    std::string pattern = (fs::temp_directory_path() / "thimble-bench-shop-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        state.SkipWithError("no temporary folder");
        return;
    }
    {
        engine::Runtime rt(3);
        rt.addService<engine::prefs::Store>(
            engine::prefs::SqliteStore::open(engine::prefs::storeFile(pattern)));
        rt.addService(std::make_unique<engine::assets::AssetDatabase>(THIMBLE_CONTENT_DIR));
        engine::platform::installRecordingServices(rt);
        engine::installFrameServices(rt);
        thimble::content::registerScenes(rt.scenes());
        rt.scenes().loadSceneNow(thimble::content::kLevelScene);
        rt.run(10, 1.0f / 60.0f);
        thimble::MainPanel* menu = thimble::PanelsManager::instance()->mainPanel.get();
        thimble::ItemsPanel* shop = thimble::ItemsPanel::instance();
        const int tabs = static_cast<int>(thimble::ResourcesManager::tabs().size());
        for (auto _ : state) {
            menu->ActionCustomize();
            for (int t = 1; t < tabs; ++t) thimble::ResourcesManager::setCurrentTab(t);
            thimble::ResourcesManager::setCurrentTab(0);
            shop->CloseAction();
        }
        rt.scenes().unloadAll();
    }
    std::error_code ignored;
    fs::remove_all(pattern, ignored);
}
BENCHMARK(BM_OpenShopWholeCatalogue)->Unit(benchmark::kMicrosecond);

}  // namespace
