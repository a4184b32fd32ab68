#pragma once
// engine/tween: value tweens with easing (named eases or an animation curve), completion callbacks
// and kills. Start one with the functions of Tweens.h; the TweenService runs them each frame.

#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenService.h"
#include "engine/tween/Tweens.h"
