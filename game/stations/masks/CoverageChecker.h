#pragma once
// What the stain and ironing checkers share: each frame of their phase they read the paint mask
// back (the mean of its red channel), set it against a baseline taken just after the garment was
// drawn into it, and hand the result to the running phase's controller. The mask is white (red 1)
// where the work is done, so progress rises as the tool paints over the garment.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/core.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "game/levelflow/PhaseField.h"

namespace thimble {

class CoverageChecker : public engine::Component {
public:
    /// Side of the square the mask is read back at, whatever the mask's own size.
    static constexpr int kReadSize = 128;

    /// The paint mask: the target texture of the station's projection camera (authored).
    engine::Ref<engine::RenderTexture> paintMask;
    /// The scratch copy the mask is scaled into, 128 × 128 with a 32-bit depth buffer; made before
    /// the first frame and owned here.
    std::unique_ptr<engine::RenderTexture> rt;
    /// The last progress handed over.
    float completedAmount = 0.0f;
    /// The baseline: the reading just after the garment was drawn into the mask.
    float offset = 0.0f;
    /// Name of the member of Phases during which it measures (authored).
    PhaseField phase{*this, "CoverageChecker.phase"};
    /// Whether it has started its first baseline; never cleared.
    bool initialized = false;

    /// Starts a new baseline (WillSetOffset); one already waiting still runs to its end.
    void SetOffset();
    /// The baseline frame task: offset 0 at once, a reading at the end of the frame.
    engine::Task WillSetOffset();
    /// One reading of the mask: the mean red value, 0..1. Changes none of the fields above.
    float CalculateCompleted();

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    /// The lines the stain checker writes to the log; the iron checker writes none.
    virtual void logBaselineStart() {}
    virtual void logReading(float /*reading*/) {}
    /// "CheckStainCompleted" or "CheckIronCompleted", for content errors.
    virtual const char* checkerName() const = 0;

private:
    /// Where the scratch copy is read back into; one for every reading.
    std::unique_ptr<engine::Texture2D> image_;
    bool reportedNoMask_ = false;
    /// What the last reading was taken from: the mask's and the copies' ids and versions.
    struct ReadStamp {
        uint64_t mask = 0, maskVersion = 0, copy = 0, copyVersion = 0, imageVersion = 0;
        bool operator==(const ReadStamp&) const = default;
    };
    ReadStamp lastRead_;
    float lastReading_ = 0.0f;
};

/// A float as the log shows it: the shortest text that reads back as the same float ("0.25", "1").
std::string LogFloat(float value);

}  // namespace thimble
