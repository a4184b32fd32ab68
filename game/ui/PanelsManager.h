#pragma once
// The registry through which components reach the interface panels. For now it holds only the
// in-game strip; the other panels join it as they are built.

#include "engine/core/core.h"
#include "game/ui/InGamePanel.h"

namespace thimble {

class PanelsManager : public engine::Component {
public:
    /// The scene's registry, or nullptr when the scene has none.
    static PanelsManager* instance();
    static void setInstance(PanelsManager* manager) { instanceR = manager; }

    /// The in-game strip (authored). The field bears the name of its type.
    engine::Ref<thimble::InGamePanel> InGamePanel;

protected:
    void onCreate() override { instanceR = this; }

private:
    static inline engine::Ref<PanelsManager> instanceR;
};

}  // namespace thimble
