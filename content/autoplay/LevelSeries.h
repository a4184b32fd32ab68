#pragma once
// Follows levels played one after another (kept across scene loads with the autoplay) and writes
// one line per level once the player has moved on from its end screen, and a summary at the end:
//   level 3 done: garment Jeans, stars 3, coins 400 -> 600, keys 0
// With a balance writer it also writes the economy of each level as a CSV row (see BalanceHeader).

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/levelflow/GameManager.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class LevelSeries : public engine::Component {
public:
    using Writer = std::function<void(const std::string&)>;
    explicit LevelSeries(Writer writer) : write_(std::move(writer)) {}

    /// The balance report's first line: its columns. coins_before is the balance as the level
    /// begins, coins_after as it is left; spent and bought are the shop visit from the level's
    /// menu, before Start (coins paid, item ids bought, split by ';'), won the items its chests
    /// and gift gave; unlocked is how many of the lockable items (not unlocked at start, not coming
    /// soon) are unlocked once the level is left, lockable their number.
    static const char* BalanceHeader();
    /// Writes BalanceHeader() at once and then a row for every level done.
    void setBalanceWriter(Writer writer);

    /// Levels played and left (their line written).
    int levelsDone() const { return done_; }
    /// Seconds of game time the level now running has taken.
    float levelSeconds() const;
    /// The line for the series so far: levels, the level reached, coins earned and spent, stars.
    /// With the same seed and save it is the same every run.
    std::string summary() const;
    /// The median wall time of a level (its frames and its end screen, up to the next level): the
    /// one figure that differs run to run, so it is kept apart from the summary.
    std::string timing() const;
    /// Median wall-clock milliseconds a level took, from the line before (or the start) to its own.
    double medianLevelMilliseconds() const;

    /// "level <n> done: garment <name>, stars <s>, coins <before> -> <after>, keys <k>".
    static std::string LevelLine(int level, const std::string& garment, int stars, int coinsBefore,
                                 int coinsAfter, int keys);
    /// The name a player knows a garment by: its unlockable element's, else its asset's.
    static std::string GarmentName(const ClothingArticle* garment);

protected:
    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    void OnInitPhase(Phases phase);
    void OnEndGame();
    void OnChangeCoins();
    void writeBalanceRow();

    Writer write_;
    engine::Ref<GameManager> level_;  // empties when the level's scene goes
    bool playing_ = false;
    bool ended_ = false;
    int number_ = 0;
    std::string garment_;
    int stars_ = 0;
    int coinsBefore_ = 0;
    double startedAt_ = 0.0;

    int done_ = 0;
    int firstLevel_ = 0;
    int firstCoins_ = 0;
    int balance_ = 0;
    long earned_ = 0;
    long spent_ = 0;
    int starsTotal_ = 0;
    std::chrono::steady_clock::time_point lastLine_ = std::chrono::steady_clock::now();
    std::vector<double> levelMilliseconds_;

    Writer balanceWriter_;
    long spentSinceRow_ = 0;
    std::vector<std::string> unlockedAtRow_;  // the item ids unlocked at the last row, sorted
};

}  // namespace thimble
