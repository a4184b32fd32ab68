#pragma once
// Keeps its scene object alive across scene loads; the copies a reload brings destroy themselves,
// so exactly one such object survives: the first one created.

#include "engine/core/core.h"

namespace thimble {

class DontDestroy : public engine::Component {
public:
    /// The surviving one; nullptr before the first is created.
    static DontDestroy* instance() { return instanceR.get(); }
    static void setInstance(DontDestroy* keeper) { instanceR = keeper; }

protected:
    void onCreate() override;

private:
    static inline engine::Ref<DontDestroy> instanceR;
};

}  // namespace thimble
