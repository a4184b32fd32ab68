#pragma once
// Keeps its scene object alive across scene loads; the copies a reload brings destroy themselves,
// so exactly one such object survives: the first one created. Unlike the other scene singletons,
// a later one never takes the instance over; it registers at creation only, when none lives.

#include "engine/core/core.h"

namespace thimble {

class DontDestroy : public engine::Component {
public:
    /// The surviving one; nullptr before the first is created.
    static DontDestroy* instance() { return instanceR.get(); }
    static void setInstance(DontDestroy* keeper) { instanceR.set(keeper); }

protected:
    void onCreate() override;

private:
    static inline engine::SceneSingleton<DontDestroy> instanceR;
};

}  // namespace thimble
