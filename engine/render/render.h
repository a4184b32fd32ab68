#pragma once
// engine/render: cameras (projection, screen and world points, rays), textures (render textures a
// camera draws into through the software rasteriser, CPU textures, scaled blits, the content's
// textures by path), and the state-only components the window backend draws or plays: particle
// systems, audio; animators with their clips and controllers; meshes (and the builders that model
// them in code), materials (and their data assets), shading functions, mesh and sprite renderers,
// and projectors that cast a picture onto the meshes in front of them.

#include "engine/render/AnimationClip.h"
#include "engine/render/Animator.h"
#include "engine/render/AnimatorController.h"
#include "engine/render/AudioSource.h"
#include "engine/render/Blit.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialAsset.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Projector.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shading.h"
#include "engine/render/ShadingLibrary.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureLibrary.h"
