#pragma once
// Tuning of one work phase: its completion threshold, timed-fill length, prompt text and flags.
// All of them form the phase catalogue, loaded from the resource folder "Phases".

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "game/levelflow/Phases.h"

namespace thimble {

class PhaseInfo : public engine::assets::Asset {
public:
    /// Authored ordinal; nothing reads it.
    int index = 0;
    /// Exact name of the member of Phases this asset describes.
    std::string phaseName;
    /// Progress (0..1) the phase must pass, strictly, before it may be completed.
    float canCompleteIn = 0.5f;
    /// Seconds a timed fill takes from 0 to 1.
    float fillTime = 5.0f;
    /// The phase completes by itself once its progress is at least 0.99.
    bool autoComplete = false;
    /// Hiding the phase's prompt completes the phase.
    bool autoCompleteOnHideText = false;
    /// The HUD shows the progress bar once the camera reaches the phase's viewpoint.
    bool barVisible = true;
    /// Completing the phase with a full bar earns a star.
    bool starIfCompleted = false;
    /// Authored flag; nothing reads it.
    bool vfxWhenCompleted = false;
    /// Prompt shown for the phase.
    std::string displayedText;
    /// The prompt stays until the player has made progress; otherwise it hides once shown.
    bool textStaysUntilAction = false;
    /// Editor-time request flag; the running game ignores it.
    bool generateEnum = false;

    /// The catalogue: the assets of "Phases" in member order, each matched to its member by its
    /// phaseName (the file's own name when it gives none), whatever the files are called or in
    /// which order the folder yields them. A member no file describes is simply not in the list
    /// (missingPhase() names it). Loaded on first read, and again when the asset database in use
    /// is not the one it was loaded from. Throws engine::assets::AssetError when a phase asset is
    /// malformed or when two files describe the same phase.
    static const std::vector<PhaseInfo*>& phases();
    /// The catalogue's asset for `member`; nullptr when none describes it.
    static PhaseInfo* of(Phases member);
    /// Empty when the catalogue describes every member; else a message naming the first member it
    /// lacks. Throws as phases() does.
    static std::string missingPhase();
    /// Replaces the catalogue; it stands until the asset database in use changes.
    static void setPhases(std::vector<PhaseInfo*> list);
    /// Loads the catalogue afresh from "Phases".
    static void UpdateList();
    static void UpdateScriptables() { UpdateList(); }
    /// Nothing to do in the game: the enum is made from the list in Phases.h.
    static void UpdateEnum() {}

    /// An empty phaseName becomes the asset's own name.
    void SetPhaseName();

    void read(engine::assets::Reader& reader) override;
};

}  // namespace thimble
