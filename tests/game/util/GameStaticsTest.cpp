// The game's one reset of its static state: every static event of the game joins it, so a test
// cannot leak listeners into the next one through an event nobody remembered to clear.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/economy/ChestsManager.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/CameraMovement.h"
#include "game/levelflow/GameManager.h"
#include "game/ui/OverButton.h"
#include "game/util/GameStatics.h"

namespace thimble::testing {
namespace {

namespace fs = std::filesystem;

struct Declaration {
    std::string where;
    std::string line;
};

// Static events declared in the game's and the content's sources, split by whether they are
// StaticEvents.
void scanSources(std::vector<Declaration>& joining, std::vector<Declaration>& plain) {
    const std::regex staticEvent(R"(\bstatic\b[^;(]*\bStaticEvent\s*<)");
    const std::regex engineEvent(R"(\bstatic\b[^;(]*\b(engine::)?Event\s*<)");
    for (const char* tree : {"game", "content"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(THIMBLE_SOURCE_DIR) / tree)) {
            const std::string ext = entry.path().extension().string();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                const std::string where =
                    entry.path().lexically_relative(THIMBLE_SOURCE_DIR).string() + ":" + std::to_string(n);
                if (std::regex_search(line, staticEvent))
                    joining.push_back({where, line});
                else if (std::regex_search(line, engineEvent))
                    plain.push_back({where, line});
            }
        }
    }
}

TEST(GameStaticsTest, EveryStaticEventOfTheGameJoinsTheReset) {
    std::vector<Declaration> joining, plain;
    scanSources(joining, plain);
    std::ostringstream listed;
    for (const Declaration& d : plain) listed << "\n  " << d.where << ": " << d.line;
    EXPECT_TRUE(plain.empty()) << "static events the reset does not know (make them StaticEvent):"
                               << listed.str();
    // Every declaration is defined in this program, and each joined once.
    ASSERT_FALSE(joining.empty());
    EXPECT_EQ(GameStatics::EventCount(), joining.size());
}

TEST(GameStaticsTest, ResetLeavesNoListenerNorTouchGuardNorReward) {
    int calls = 0;
    ResourcesManager::OnChangeCoins.add([&] { ++calls; });
    GameManager::OnInitPhase.add([&](Phases) { ++calls; });
    CameraMovement::OnCameraMovementEnded.add([&] { ++calls; });
    OverButton::setIsOver(true);
    ChestsManager::giftReward = std::make_shared<ChestsManager::ChestReward>(50);

    GameStatics::Reset();

    ResourcesManager::OnChangeCoins.raise();
    GameManager::OnInitPhase.raise(Phases::Intro);
    CameraMovement::OnCameraMovementEnded.raise();
    EXPECT_EQ(calls, 0);
    EXPECT_FALSE(OverButton::isOver());
    EXPECT_EQ(ChestsManager::giftReward, nullptr);
}

}  // namespace
}  // namespace thimble::testing
