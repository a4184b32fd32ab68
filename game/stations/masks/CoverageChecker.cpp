#include "game/stations/masks/CoverageChecker.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "engine/core/NumberText.h"
#include "engine/render/Blit.h"
#include "game/levelflow/PhaseController.h"

namespace thimble {

namespace {

/// One over 128 × 128: the sum of the red values times this is their mean.
constexpr float kOneOverTexels = 0.00006103515625f;

/// The red bytes of the 128 × 128 read-back added up, two pixels at a time (red is the first byte of
/// each, so in a little-endian word the red bytes of both sit under one mask).
uint32_t sumOfRed(const uint8_t* rgba) {
    constexpr int kTexels = CoverageChecker::kReadSize * CoverageChecker::kReadSize;
    if constexpr (std::endian::native == std::endian::little) {
        uint64_t lanes = 0;  // each 32-bit half stays below 2^32: at most 8,192 × 255
        for (int i = 0; i < kTexels; i += 2) {
            uint64_t two;
            std::memcpy(&two, rgba + size_t(i) * 4, 8);
            lanes += two & 0x000000ff000000ffull;
        }
        return uint32_t(lanes & 0xffffffffu) + uint32_t(lanes >> 32);
    } else {
        uint32_t sum = 0;
        for (int i = 0; i < kTexels; ++i) sum += rgba[size_t(i) * 4];
        return sum;
    }
}

/// The rows of a copy `copyHeight` tall, scaled from `mask`, that take texels from rows of the mask
/// changed after version `since`, with a row to spare either side (none: first above last).
void copyRowsToRedo(const engine::Texture& mask, uint64_t since, int copyHeight, int& first, int& last) {
    int lo = mask.height(), hi = -1;
    for (int y = 0; y < mask.height(); ++y)
        if (mask.rowVersion(y) > since) {
            lo = std::min(lo, y);
            hi = y;
        }
    if (hi < 0) {
        first = 1;
        last = 0;
        return;
    }
    // Copy row y samples the mask between rows at and at + 1, at = (y + 0.5) * scale - 0.5.
    const double scale = double(mask.height()) / double(copyHeight);
    first = std::max(0, int(std::floor((lo - 0.5) / scale - 0.5)) - 1);
    last = std::min(copyHeight - 1, int(std::ceil((hi + 1.5) / scale - 0.5)) + 1);
}

}  // namespace

std::string LogFloat(float value) {
    return engine::text::formatFloat(value);
}

void CoverageChecker::onCreate() {
    phase.setField(std::string(checkerName()) + ".phase");
}

void CoverageChecker::onStart() {
    completedAmount = 0.0f;
    offset = 0.0f;
    if (!rt) rt = std::make_unique<engine::RenderTexture>(kReadSize, kReadSize, 32);
}

void CoverageChecker::SetOffset() {
    startTask(WillSetOffset());
}

engine::Task CoverageChecker::WillSetOffset() {
    offset = 0.0f;
    co_await engine::endOfFrame();
    offset = CalculateCompleted();
}

float CoverageChecker::CalculateCompleted() {
    const engine::RenderTexture* mask = paintMask.get();
    if (!mask) {
        if (!reportedNoMask_)
            engine::log().error(std::string("stations: ") + checkerName() + " on \"" + gameObject().name +
                                "\" has no paint mask (paintMask is not set or was destroyed); it reads 0");
        reportedNoMask_ = true;
        return 0.0f;
    }
    if (!rt) rt = std::make_unique<engine::RenderTexture>(kReadSize, kReadSize, 32);
    if (!image_) image_ = std::make_unique<engine::Texture2D>(kReadSize, kReadSize);
    // Most frames leave the mask as it was (the tool rests, or goes over work already done): then
    // the copies still hold what the last reading left and it stands, without the scaled copy.
    const ReadStamp stamp{mask->id(), mask->version(), rt->id(), rt->version(), image_->version()};
    if (stamp == lastRead_) {
        engine::RenderTexture::setActive(rt.get());
        return lastReading_;
    }
    // When only the mask changed since, and in some rows, only the copy's rows made from those are
    // made again: the rest still hold what the same blit would write.
    int first = 0, last = kReadSize - 1;
    if (stamp.mask == lastRead_.mask && stamp.copy == lastRead_.copy &&
        stamp.copyVersion == lastRead_.copyVersion && stamp.imageVersion == lastRead_.imageVersion)
        copyRowsToRedo(*mask, lastRead_.maskVersion, rt->height(), first, last);
    engine::blit(*mask, *rt, first, last);
    engine::RenderTexture::setActive(rt.get());  // and it stays the active one
    image_->readPixels({0, 0, kReadSize, kReadSize}, 0, 0);
    // The red values summed exactly and turned into a colour channel once: adding 16,384 floats
    // one after another rounds at every step and costs more than the rest of the reading.
    lastReading_ = (float(sumOfRed(image_->data())) / 255.0f) * kOneOverTexels;
    lastRead_ = {mask->id(), mask->version(), rt->id(), rt->version(), image_->version()};
    return lastReading_;
}

void CoverageChecker::onUpdate() {
    if (!phase.running()) return;  // the mask is not read outside its phase
    if (!initialized) {
        startTask(WillSetOffset());
        initialized = true;
        logBaselineStart();
        return;
    }
    const float reading = CalculateCompleted();
    // A baseline of exactly 1 (a mask already white) leaves nothing to do: the work counts as
    // done rather than dividing by zero.
    completedAmount = offset == 1.0f ? 1.0f : (reading - offset) / (1.0f - offset);
    if (PhaseController* pc = RunningController()) pc->FillTo(completedAmount);
    logReading(reading);
}

}  // namespace thimble
