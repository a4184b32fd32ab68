#pragma once
// A paged horizontal view: the content holds one page per active child, each as wide as the view.
// Swiping past swipeThreshold of a page (or flicking faster than flickSpeed) turns one page; a shorter,
// slower swipe springs back. Put it on the viewport object (usually with a RectMask and a Graphic
// that takes the pointer), with `content` a child whose children are the pages.

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/PointerEvents.h"

namespace engine::ui {

class RectTransform;

class ScrollSnap : public Component, public DragHandler {
public:
    /// The moving strip of pages; ScrollSnap sets its anchors, size and position.
    Ref<RectTransform> content;
    /// Share of a page's width (0..1) a swipe must cover to turn the page.
    float swipeThreshold = 0.2f;
    /// Release speed in canvas units per second above which a swipe turns the page however short.
    float flickSpeed = 1000.0f;
    /// Seconds the content takes to settle on a page (unscaled time, so it runs while paused).
    float snapDuration = 0.25f;
    /// Raised with the new page index as soon as the page changes (the content then glides there).
    Event<int> onPageChanged;

    int pageCount() const;
    int currentPage() const { return page_; }
    /// Goes to a page, clamped to the pages there are; raises onPageChanged when it changes.
    void goToPage(int page, bool animate = true);
    void nextPage() { goToPage(page_ + 1); }
    void previousPage() { goToPage(page_ - 1); }

    /// The content's horizontal position in canvas units: 0 on page 0, -width × i on page i.
    float contentOffset() const { return offset_; }
    bool isSnapping() const { return snapping_; }
    bool isDragging() const { return dragging_; }

    void onBeginDrag(const PointerEventData& data) override;
    void onDrag(const PointerEventData& data) override;
    void onEndDrag(const PointerEventData& data) override;

protected:
    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

private:
    float pageWidth() const;
    float unitsPerPixel() const;
    void arrange();

    int page_ = 0;
    float offset_ = 0.0f;
    float velocity_ = 0.0f;  // canvas units per second, from the last drag step
    int64_t lastDragFrame_ = -10;
    bool dragging_ = false;
    bool snapping_ = false;
    float snapFrom_ = 0.0f;
    float snapTo_ = 0.0f;
    float snapTime_ = 0.0f;
};

}  // namespace engine::ui
