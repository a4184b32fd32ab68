#include "game/ui/MusicSetter.h"

#include "engine/core/GameObject.h"
#include "engine/platform/platform.h"
#include "game/economy/ResourcesManager.h"
#include "game/economy/SetupInfo.h"

namespace thimble {

void MusicSetter::onCreate() {
    sound = gameObject().getComponent<engine::AudioSource>();
}

void MusicSetter::onEnable() {
    SetupInfo::OnChangeSound.add(this, &MusicSetter::OnChangeSoundListener);
    const SetupInfo* setup = ResourcesManager::setup();
    OnChangeSoundListener(setup ? setup->sound() : true);
}

void MusicSetter::onDisable() {
    SetupInfo::OnChangeSound.remove(this, &MusicSetter::OnChangeSoundListener);
}

void MusicSetter::OnChangeSoundListener(bool enable) {
    engine::platform::audio().setMuted(!enable);
    engine::AudioSource* music = sound.get();
    if (!music) return;
    music->setMute(!enable);
    // A looping source started while muted never reached the output: start it now that it can be heard.
    if (enable && music->isPlaying() && music->loop() && engine::platform::audio().music() != music->clip())
        music->play();
}

}  // namespace thimble
