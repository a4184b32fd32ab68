#pragma once
// engine/backend/headless: the runner without a window, with a scripted pointer.
//
//   engine::headless::HeadlessRunner runner(rt);
//   runner.pointer().press(at, 0).move(to, 10).release(to, 20);
//   runner.run(runner.pointer().framesLeft());

#include "engine/backend/headless/HeadlessRunner.h"
#include "engine/backend/headless/PointerScript.h"
