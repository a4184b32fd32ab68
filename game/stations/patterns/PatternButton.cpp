/*
 * Keeps the catalogue entry it was given and, on a tap, passes its image path to the pattern
 * station.
 */
#include "game/stations/patterns/PatternButton.h"

#include "game/stations/patterns/PatternInfo.h"
#include "game/stations/patterns/PatternsManager.h"
#include "game/ui/PanelsManager.h"

namespace thimble {

void PatternButton::Setup(const PatternInfo* patternInfo) {
    pattern = patternInfo;
    if (image && pattern) image->texture = pattern->icon;
}

void PatternButton::OnClick() {
    PanelsManager* panels = PanelsManager::instance();
    PatternsManager* station = panels ? panels->patternsPanel.get() : nullptr;
    if (!station || !pattern) return;
    // Set before the colours open, because OpenPatternColorSelection copies it onto the colour
    // buttons.
    station->currentPattern = pattern->image;
    station->OpenPatternColorSelection();
}

}  // namespace thimble
