#pragma once
// engine/physics: colliders (box, sphere, mesh), ray casts, trigger events on every fixed step,
// and pointer events on colliders (a press ray-casts from the main camera).
//
//   auto* box = obj->addComponent<engine::BoxCollider>();
//   if (auto hit = engine::physics().raycast(camera->screenPointToRay(pos))) ...
//   class Zone : public engine::Component, public engine::TriggerHandler { ... };
//   class Knob : public engine::Component, public engine::PointerHandler { ... };

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
