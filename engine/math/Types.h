#pragma once
// Vector, quaternion and matrix types of the engine (GLM underneath) and the axis directions.
// The game's frame is left-handed: x right, y up, z forward. Rotations are quaternions.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;  // note GLM's constructor order: Quat{w, x, y, z}
using Mat4 = glm::mat4;

// Directions and common vectors: vec3::up, vec3::forward, ...
namespace vec3 {
inline constexpr Vec3 zero{0.0f, 0.0f, 0.0f};
inline constexpr Vec3 one{1.0f, 1.0f, 1.0f};
inline constexpr Vec3 up{0.0f, 1.0f, 0.0f};
inline constexpr Vec3 down{0.0f, -1.0f, 0.0f};
inline constexpr Vec3 forward{0.0f, 0.0f, 1.0f};
inline constexpr Vec3 back{0.0f, 0.0f, -1.0f};
inline constexpr Vec3 right{1.0f, 0.0f, 0.0f};
inline constexpr Vec3 left{-1.0f, 0.0f, 0.0f};
}  // namespace vec3

namespace quat {
inline constexpr Quat identity{1.0f, 0.0f, 0.0f, 0.0f};
}  // namespace quat

namespace vec2 {
inline constexpr Vec2 zero{0.0f, 0.0f};
inline constexpr Vec2 one{1.0f, 1.0f};
}  // namespace vec2

}  // namespace engine
