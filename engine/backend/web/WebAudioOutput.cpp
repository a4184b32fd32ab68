#include "engine/backend/web/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include <algorithm>

extern "C" {
// The page's side calls these: the audio callback for each block, and a timer for the music's slices.
EMSCRIPTEN_KEEPALIVE const float* thimble_web_audio_pull(engine::web::WebAudioOutput* self, int frames,
                                                         int sampleRate) {
    return self->pull(frames, sampleRate);
}
EMSCRIPTEN_KEEPALIVE int thimble_web_audio_prepare(engine::web::WebAudioOutput* self) {
    return self->prepareMusicStep() ? 1 : 0;
}
}

namespace {

// The page's JavaScript below is kept out of the C++ formatter's reach (it would split "!==").
// clang-format off

// Web Audio for one output: made at the first gesture (browsers refuse sound before one), a
// script processor pulling blocks of the mix, suspended while the page is hidden. Returns 0 when the
// browser has no Web Audio.
EM_JS(int, thimble_audio_install, (void* self), {
    var AC = typeof AudioContext !== 'undefined' ? AudioContext
             : (typeof webkitAudioContext !== 'undefined' ? webkitAudioContext : null);
    if (!AC) return 0;
    var a = {self : self, ctx : null, node : null, timer : 0, failed : false};
    Module['thimbleAudio'] = a;
    a.start = function() {
        if (!a.self || a.failed) return;
        if (!a.ctx) {
            try {
                // The mixer's own rate where the browser allows it: nothing to convert.
                try {
                    a.ctx = new AC({sampleRate : 44100});
                } catch (e) {
                    a.ctx = new AC();
                }
                a.node = a.ctx.createScriptProcessor(2048, 0, 2);
                a.node.onaudioprocess = function(e) {
                    var out = e.outputBuffer;
                    var left = out.getChannelData(0), right = out.getChannelData(1);
                    var n = out.length;
                    if (!a.self) {
                        left.fill(0);
                        right.fill(0);
                        return;
                    }
                    var p = _thimble_web_audio_pull(a.self, n, a.ctx.sampleRate) >> 2;
                    var heap = HEAPF32;
                    for (var i = 0; i < n; ++i) {
                        left[i] = heap[p + 2 * i];
                        right[i] = heap[p + 2 * i + 1];
                    }
                };
                a.node.connect(a.ctx.destination);
            } catch (e) {
                a.failed = true;
                console.warn('audio: Web Audio would not start (' + e + '); playing silently');
                return;
            }
        }
        if (a.ctx.state !== 'running' && !document.hidden) a.ctx.resume();
    };
    a.visibility = function() {
        if (!a.ctx) return;
        if (document.hidden) a.ctx.suspend(); else a.ctx.resume();
    };
    a.events = [ 'touchstart', 'touchend', 'pointerdown', 'mousedown', 'keydown' ];
    a.events.forEach(function(name) { document.addEventListener(name, a.start, true); });
    document.addEventListener('visibilitychange', a.visibility);
    // The music loop is made in slices between frames, so that it is ready by the first tap.
    a.prepare = function() {
        a.timer = 0;
        if (a.self && !_thimble_web_audio_prepare(a.self)) a.timer = setTimeout(a.prepare, 20);
    };
    a.timer = setTimeout(a.prepare, 20);
    return 1;
});

EM_JS(int, thimble_audio_started, (), {
    var a = Module['thimbleAudio'];
    return a && a.ctx ? 1 : 0;
});

EM_JS(void, thimble_audio_remove, (void* self), {
    var a = Module['thimbleAudio'];
    if (!a || a.self !== self) return;  // another output's
    a.self = 0;
    if (a.timer) clearTimeout(a.timer);
    a.events.forEach(function(name) { document.removeEventListener(name, a.start, true); });
    document.removeEventListener('visibilitychange', a.visibility);
    if (a.node) a.node.disconnect();
    if (a.ctx) a.ctx.close();
    Module['thimbleAudio'] = null;
});

// clang-format on

}  // namespace

namespace engine::web {

WebAudioOutput::WebAudioOutput(std::string& error) {
    available_ = thimble_audio_install(this) != 0;
    if (!available_) {
        error = "audio: this browser has no Web Audio; playing silently";
        return;
    }
    // No threads here: the loop is made in slices (on a timer, and before blocks while not ready).
    mixer_.prepareMusicInSteps();
}

WebAudioOutput::~WebAudioOutput() {
    if (available_) thimble_audio_remove(this);
}

const float* WebAudioOutput::pull(int frames, int sampleRate) {
    frames = std::max(frames, 0);
    out_.resize(2 * static_cast<size_t>(frames));
    mixer_.prepareMusicStep();
    converter_.mix(out_.data(), frames, sampleRate);
    return out_.data();
}

bool WebAudioOutput::prepareMusicStep() {
    return mixer_.prepareMusicStep();
}

void WebAudioOutput::applyMuted(bool muted) {
    mixer_.setMuted(muted);
}

void WebAudioOutput::startOneShot(const std::string& clip) {
    // Before the first gesture nothing can be heard; a sound kept until then would play late.
    if (!available_ || !thimble_audio_started()) return;
    mixer_.playOneShot(clip);
}

void WebAudioOutput::startMusic(const std::string&, bool loop) {
    if (!available_) return;
    mixer_.playMusic(loop);  // made in slices: nothing waits here, the music starts once it is ready
}

void WebAudioOutput::endMusic() {
    if (!available_) return;
    mixer_.stopMusic();
}

}  // namespace engine::web
