#pragma once
// The engine's math: vectors, quaternions (degrees, left-handed, y up, z forward), rays, colours,
// animation curves and gradients. Reading them from JSON is in engine/math/MathJson.h.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Gradient.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Scalar.h"
#include "engine/math/Types.h"
#include "engine/math/Vector.h"
