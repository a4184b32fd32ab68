#pragma once
// A window onto the sky: shows the colours of the sky the clothes display chose for the garment
// (morning, afternoon, sunset), since the shop's walls hide the sky itself.

#include "engine/core/Component.h"

namespace thimble {

class SkyView : public engine::Component {
protected:
    void onStart() override;
};

}  // namespace thimble
