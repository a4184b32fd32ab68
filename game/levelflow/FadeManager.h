#pragma once
// The full-screen black panel that darkens the screen and brightens it again, over 2 seconds each,
// with a completion callback. While it is up it takes the pointer, so nothing under it is touched.

#include <functional>

#include "engine/core/core.h"
#include "engine/ui/Image.h"

namespace thimble {

class FadeManager : public engine::Component {
public:
    using OnComplete = std::function<void()>;

    /// Seconds each fade lasts.
    static constexpr float kFadeSeconds = 2.0f;

    /// The scene's fade panel (the rule of engine::SceneSingleton); nullptr when none lives.
    static FadeManager* instance() { return instanceR.get(); }
    static void setInstance(FadeManager* manager) { instanceR.set(manager); }

    /// The image on this component's object, taken at creation.
    engine::Ref<engine::ui::Image> panel;

    /// From transparent to opaque black; onComplete (if any) at the end. The panel stays a pointer
    /// target. Without a panel there is nothing to fade and onComplete runs at once.
    void DoFade(OnComplete onComplete = {});
    /// From the panel's alpha now to transparent; onComplete (if any) at the end, after which the
    /// panel no longer takes the pointer.
    void DoUnFade(OnComplete onComplete = {});

protected:
    void onCreate() override;
    void onEnable() override { instanceR.claim(*this); }

private:
    static inline engine::SceneSingleton<FadeManager> instanceR;
};

}  // namespace thimble
