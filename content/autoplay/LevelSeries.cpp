/*
 * Keeps the books on a run of levels: events record how a level starts, ends and changes the
 * coins, and onUpdate closes it once its scene has gone. Only then are its line and balance row
 * written, so coins gained or spent on the end screen still belong to it. Totals run over the
 * whole series, while spentSinceRow_ and unlockedAtRow_ hold what has changed since the last row.
 */
#include "content/autoplay/LevelSeries.h"

#include <algorithm>
#include <cstdio>
#include <iterator>

#include "content/autoplay/ShopVisit.h"
#include "engine/core/Runtime.h"
#include "game/economy/ItemInfo.h"
#include "game/economy/ResourcesManager.h"
#include "game/levelflow/LevelManager.h"

namespace thimble {

namespace {

// The items a player can still come to own: not unlocked at start, and not coming soon.
bool lockable(const ItemInfo* item) {
    return item && !item->unlockedAtStart && !item->selectedAtStart && !ResourcesManager::IsComingSoon(item);
}

std::vector<std::string> unlockedIds() {
    std::vector<std::string> ids;
    for (const ItemInfo* item : ResourcesManager::items())
        if (lockable(item) && item->unlocked()) ids.push_back(item->id);
    // writeBalanceRow compares two of these lists with std::set_difference, which needs both in
    // the same sorted order.
    std::sort(ids.begin(), ids.end());
    return ids;
}

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string field(const std::string& text) {
    if (text.find_first_of(",\"\n\r") == std::string::npos) return text;
    std::string out = "\"";
    for (char c : text) {
        // A quote inside a quoted field is written twice: a"b becomes "a""b".
        if (c == '"') out += '"';
        out += c;
    }
    return out + "\"";
}

// Split by semicolons, so that several ids stay in one CSV column: two ids a and b give a;b, and
// no ids give an empty field.
std::string joined(const std::vector<std::string>& ids) {
    std::string out;
    for (const std::string& id : ids) out += (out.empty() ? "" : ";") + id;
    return out;
}

}  // namespace

void LevelSeries::onEnable() {
    GameManager::OnInitPhase.add(this, &LevelSeries::OnInitPhase);
    GameManager::OnEndGame.add(this, &LevelSeries::OnEndGame);
    ResourcesManager::OnChangeCoins.add(this, &LevelSeries::OnChangeCoins);
    // The starting point for OnChangeCoins, which sees only the new balance. Read on each
    // enabling, so changes made while disabled count as neither earned nor spent.
    balance_ = ResourcesManager::coins();
}

void LevelSeries::onDisable() {
    GameManager::OnInitPhase.remove(this, &LevelSeries::OnInitPhase);
    GameManager::OnEndGame.remove(this, &LevelSeries::OnEndGame);
    ResourcesManager::OnChangeCoins.remove(this, &LevelSeries::OnChangeCoins);
}

// Falls back to the asset's name when there is no unlock info or its name is empty, and to "none"
// without a garment.
std::string LevelSeries::GarmentName(const ClothingArticle* garment) {
    if (!garment) return "none";
    if (garment->unlockInfo && !garment->unlockInfo->elementName.empty())
        return garment->unlockInfo->elementName;
    return garment->name();
}

std::string LevelSeries::LevelLine(int level, const std::string& garment, int stars, int coinsBefore,
                                   int coinsAfter, int keys) {
    return "level " + std::to_string(level) + " done: garment " + garment + ", stars " +
           std::to_string(stars) + ", coins " + std::to_string(coinsBefore) + " -> " +
           std::to_string(coinsAfter) + ", keys " + std::to_string(keys);
}

void LevelSeries::OnInitPhase(Phases phase) {
    // Intro marks the start of a level; the later phases must not reset its figures.
    if (phase != Phases::Intro) return;
    GameManager* gm = GameManager::instance();
    level_ = gm;
    playing_ = true;
    ended_ = false;
    number_ = LevelManager::currentLevel();
    garment_ = GarmentName(gm ? gm->currentClothingArticle : nullptr);
    coinsBefore_ = ResourcesManager::coins();
    startedAt_ = engine::time().time;
    // Set again until one level is done, so a first level left midway doesn't fix the start of the
    // summary.
    if (done_ == 0) {
        firstLevel_ = number_;
        firstCoins_ = coinsBefore_;
    }
}

void LevelSeries::OnEndGame() {
    const GameManager* gm = GameManager::instance();
    // Taken now, because the GameManager is gone by the time onUpdate writes the line.
    stars_ = gm ? gm->currentStars : 0;
    ended_ = true;
}

void LevelSeries::OnChangeCoins() {
    const int now = ResourcesManager::coins();
    // In longs: a balance near the ends of the int range has no int difference.
    if (now > balance_) earned_ += static_cast<long>(now) - balance_;
    if (now < balance_) {
        spent_ += static_cast<long>(balance_) - now;
        spentSinceRow_ += static_cast<long>(balance_) - now;
    }
    balance_ = now;
}

float LevelSeries::levelSeconds() const {
    return playing_ ? static_cast<float>(engine::time().time - startedAt_) : 0.0f;
}

// Closes a level when level_ has emptied, which must be seen before the next Intro, as OnInitPhase
// overwrites the fields read here. playing_ is cleared first so the level is closed only once.
void LevelSeries::onUpdate() {
    // The level is over for the player once its scene has gone (the end screen's way on reloaded it).
    if (!playing_ || level_) return;
    playing_ = false;
    if (!ended_) return;  // left mid-level (a replay): not a level done
    ++done_;
    starsTotal_ += stars_;
    const auto now = std::chrono::steady_clock::now();
    // Measured from the last line written, so time spent in a level left midway falls to the next
    // one done.
    levelMilliseconds_.push_back(std::chrono::duration<double, std::milli>(now - lastLine_).count());
    lastLine_ = now;
    write_(LevelLine(number_, garment_, stars_, coinsBefore_, ResourcesManager::coins(),
                     ResourcesManager::keys()));
    writeBalanceRow();
}

// The order of the columns must match the order in which writeBalanceRow joins its values.
const char* LevelSeries::BalanceHeader() {
    return "level,garment,stars,coins_before,coins_after,spent,bought,won,keys,unlocked,lockable";
}

// Takes a fresh baseline before the header goes out, so the first row doesn't include coins spent
// or items unlocked earlier. The result of takeBought is dropped for the same reason.
void LevelSeries::setBalanceWriter(Writer writer) {
    balanceWriter_ = std::move(writer);
    spentSinceRow_ = 0;
    unlockedAtRow_ = unlockedIds();
    if (ShopVisit* visit = gameObject().getComponent<ShopVisit>()) visit->takeBought();
    if (balanceWriter_) balanceWriter_(BalanceHeader());
}

void LevelSeries::writeBalanceRow() {
    if (!balanceWriter_) return;
    std::vector<std::string> now = unlockedIds();
    std::vector<std::string> fresh;
    // What is unlocked now but wasn't at the last row, in sorted order.
    std::set_difference(now.begin(), now.end(), unlockedAtRow_.begin(), unlockedAtRow_.end(),
                        std::back_inserter(fresh));
    // What the shop visit bought came with it; the rest of what is new came out of chests and gifts.
    std::vector<std::string> bought;
    if (ShopVisit* visit = gameObject().getComponent<ShopVisit>()) bought = visit->takeBought();
    std::vector<std::string> won;
    // With a, b and c newly unlocked and b bought, won holds a and c.
    for (const std::string& id : fresh)
        if (std::find(bought.begin(), bought.end(), id) == bought.end()) won.push_back(id);
    int lockableCount = 0;
    for (const ItemInfo* item : ResourcesManager::items())
        if (lockable(item)) ++lockableCount;
    balanceWriter_(std::to_string(number_) + "," + field(garment_) + "," + std::to_string(stars_) + "," +
                   std::to_string(coinsBefore_) + "," + std::to_string(ResourcesManager::coins()) + "," +
                   std::to_string(spentSinceRow_) + "," + field(joined(bought)) + "," + field(joined(won)) +
                   "," + std::to_string(ResourcesManager::keys()) + "," + std::to_string(now.size()) + "," +
                   std::to_string(lockableCount));
    // The next row counts from here. Reset only after the row is written, since both values went
    // into it.
    spentSinceRow_ = 0;
    unlockedAtRow_ = std::move(now);
}

std::string LevelSeries::summary() const {
    char buf[96];
    // Before the first level is done the average is given as 0.00, without dividing by zero.
    std::snprintf(buf, sizeof buf, "%.2f", done_ > 0 ? static_cast<double>(starsTotal_) / done_ : 0.0);
    return "played " + std::to_string(done_) + " levels: level " + std::to_string(firstLevel_) + " -> " +
           std::to_string(LevelManager::currentLevel()) + ", coins " + std::to_string(firstCoins_) + " -> " +
           std::to_string(ResourcesManager::coins()) + " (earned " + std::to_string(earned_) + ", spent " +
           std::to_string(spent_) + "), keys " + std::to_string(ResourcesManager::keys()) + ", stars " + buf +
           " a level";
}

std::string LevelSeries::timing() const {
    char ms[32];
    std::snprintf(ms, sizeof ms, "%.1f", medianLevelMilliseconds());
    return std::string(ms) + " ms a level (median, wall clock)";
}

double LevelSeries::medianLevelMilliseconds() const {
    if (levelMilliseconds_.empty()) return 0.0;
    // Sorts a copy, leaving the times in the order the levels were played.
    std::vector<double> sorted = levelMilliseconds_;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    // An even count takes the mean of the middle two: 10, 20, 30 and 50 give 25.
    return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

}  // namespace thimble
