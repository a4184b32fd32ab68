#pragma once
// Keeps its object only in levels whose garment lists its phase: a torn seam exists only on a
// garment that has that sewing pass.

#include <string>

#include "engine/core/Component.h"

namespace thimble {

class ListedPhaseOnly : public engine::Component {
public:
    /// Name of the phase the garment must list.
    std::string phase;

protected:
    void onStart() override;
};

}  // namespace thimble
