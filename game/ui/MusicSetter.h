#pragma once
// Follows the sound switch: mutes the background music on its object and, through the audio
// output's master mute, every other sound of the game (button clicks among them). It takes the
// stored switch when it is enabled, so a game started with sound off starts silent.

#include "engine/core/core.h"
#include "engine/render/AudioSource.h"

namespace thimble {

class MusicSetter : public engine::Component {
public:
    /// The music; found on this component's object at creation.
    engine::Ref<engine::AudioSource> sound;

    /// Mutes everything when enable is false, unmutes when true.
    void OnChangeSoundListener(bool enable);

protected:
    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace thimble
