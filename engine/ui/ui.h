#pragma once
// engine/ui: the interface toolkit. Screen-space canvases with anchored rect layout, images, raw
// images, texts, canvas groups, buttons, toggles, sliders, a paged scroll-snap view, scrolling views
// with row and column layouts, and the event system that routes the pointer to them. Nothing here
// draws: the window backend draws from the state kept here (see DrawList.h).
//
// Plain settings are public fields; values that are clamped or that raise an event when they change
// are a getter and a setter.

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMeasurer.h"
#include "engine/ui/Toggle.h"
