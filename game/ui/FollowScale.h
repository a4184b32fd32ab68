#pragma once
// Keeps an interface element at another's scale (a prompt's backing panel, which grows and shrinks
// with the prompt's text without being part of it).

#include "engine/core/core.h"

namespace thimble {

class FollowScale : public engine::Component {
public:
    engine::Ref<engine::GameObject> source;

protected:
    void onLateUpdate() override {
        if (source) transform().setLocalScale(source->transform().localScale());
    }
};

}  // namespace thimble
