#pragma once
// How the window smooths the 3D scene's edges (SceneTarget draws them); apart from the GL headers,
// so that a windowing layer's options can name it.

namespace engine::gles {

enum class EdgeSmoothing {
    Off,          // the scene straight onto the screen
    Pass,         // a smoothing pass over the scene as drawn
    Multisample,  // several samples a pixel, resolved into the screen
};

}  // namespace engine::gles
