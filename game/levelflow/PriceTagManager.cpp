#include "game/levelflow/PriceTagManager.h"

#include <cstdio>
#include <string>

#include "game/levelflow/GameManager.h"
#include "game/ui/EndGamePanel.h"

namespace thimble {

namespace {

// A price in the default number format: 5, 100, 2.5.
std::string priceText(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(value));
    return buf;
}

bool stillRunning(Phases phase) {
    const GameManager* gm = GameManager::instance();
    return gm && gm->currentPhase == phase && !gm->levelEnded();
}

// No manager or no controller counts as no progress, which keeps the tag's wait going.
float runningProgress() {
    const GameManager* gm = GameManager::instance();
    const PhaseController* pc = gm ? gm->currentPhaseController() : nullptr;
    return pc ? pc->amountComplete() : 0.0f;
}

}  // namespace

void PriceTagManager::onEnable() {
    GameManager::OnInitPhase.add(this, &PriceTagManager::ShowPriceTag);
}

void PriceTagManager::onDisable() {
    GameManager::OnInitPhase.remove(this, &PriceTagManager::ShowPriceTag);
}

void PriceTagManager::ShowPriceTag(Phases phase) {
    // The prices are settled as the phase begins, so that the cash display reads them at the
    // phase's end however short it was; the tag presents them at its own pace.
    if (GameManager* gm = GameManager::instance()) {
        if (phase == Phases::Intro) gm->initialPrice = kIntroPrice;
        if (phase == Phases::End) gm->endPrice = static_cast<float>(EndGamePanel::GetRewardByStars());
    }
    if (phase == Phases::Intro || phase == Phases::End) {
        // A task still running from before goes on alongside, as it would.
        startTask(BumpScale(kTime, phase));
    } else if (panel) {
        panel->setActive(false);
    }
}

void PriceTagManager::setScale(float factor) {
    if (panel) panel->transform().setLocalScale(engine::Vec3(factor, factor, factor));
}

engine::Task PriceTagManager::BumpScale(float time, Phases phase) {
    const bool intro = phase == Phases::Intro;
    const float half = time / 2.0f;
    float t = 0.0f;
    while (t < half) {
        t += engine::time().deltaTime;
        co_await engine::endOfFrame();
    }
    // A phase that ended during the delay has taken its tag with it: a later phase must not see
    // the tag come back.
    if (!stillRunning(phase)) co_return;
    if (panel) panel->setActive(true);
    t = 0.0f;
    if (intro) {
        if (GameManager* gm = GameManager::instance()) gm->initialPrice = kIntroPrice;
        if (price) price->text = priceText(kIntroPrice);
    }
    while (t < time) {
        setScale(tweenCurve.evaluate(t / time));
        t += engine::time().deltaTime;
        co_await engine::endOfFrame();
    }
    if (!intro) {
        const auto earned = static_cast<float>(EndGamePanel::GetRewardByStars());
        if (GameManager* gm = GameManager::instance()) gm->endPrice = earned;
        if (price) price->text = priceText(earned);
        if (sparkles) sparkles->play();
        t = 0.0f;
        while (t < half) {
            setScale(tweenCurve2.evaluate(t / half));
            t += engine::time().deltaTime;
            co_await engine::endOfFrame();
        }
    }
    t = time;
    while (runningProgress() < 0.5f) co_await engine::endOfFrame();
    if (sparkles) sparkles->stop();
    while (t > 0.0f) {
        setScale(tweenCurve.evaluate(t / time));
        t -= engine::time().deltaTime;
        co_await engine::endOfFrame();
    }
    if (panel) panel->setActive(false);
}

}  // namespace thimble
