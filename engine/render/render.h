#pragma once
// engine/render: cameras (projection, screen and world points, rays), render textures, and the
// state-only components the window backend draws or plays: particle systems, animators, audio.

#include "engine/render/Animator.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
