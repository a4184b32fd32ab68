#pragma once
// The decorating phase's progress: the decorations put on the garment (and not thrown away), each
// `perDecoration` of the bar, so Done offers itself once enough of them sit there.

#include <string>

#include "engine/core/core.h"

namespace thimble {

class DecorationProgress : public engine::Component {
public:
    /// Name of the phase it fills.
    std::string phase = "Decorate";
    /// Share of the bar (0..1) one placed decoration is worth.
    float perDecoration = 0.5f;

    /// Decorations on the garment now.
    int placedCount() const;

protected:
    void onUpdate() override;

private:
    int reported_ = -1;
};

}  // namespace thimble
