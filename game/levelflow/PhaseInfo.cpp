#include "game/levelflow/PhaseInfo.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <stdexcept>

#include "engine/core/core.h"

namespace thimble {

namespace {

struct Catalogue {
    std::vector<PhaseInfo*> list;
    bool loaded = false;
    uint64_t serial = 0;  // of the asset database the list came from
};

Catalogue& catalogue() {
    static Catalogue c;
    return c;
}

// The longest timed fill that is not a mistake: a player holds a finger on the garment for seconds,
// and a headless level is given ten minutes in all.
constexpr float kMaxFillTime = 600.0f;

std::string numberText(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// 0 when no database is set up (a catalogue set in code then stands until one is).
uint64_t databaseSerial() {
    if (!engine::Runtime::exists()) return 0;
    const auto* db = engine::Runtime::current().service<engine::assets::AssetDatabase>();
    return db ? db->serial() : 0;
}

}  // namespace

const std::vector<PhaseInfo*>& PhaseInfo::phases() {
    Catalogue& c = catalogue();
    // A list from an earlier database would hand out pointers into assets that are gone.
    if (!c.loaded || c.serial != databaseSerial()) UpdateList();
    return c.list;
}

void PhaseInfo::setPhases(std::vector<PhaseInfo*> list) {
    Catalogue& c = catalogue();
    c.list = std::move(list);
    c.loaded = true;
    c.serial = databaseSerial();
}

void PhaseInfo::UpdateList() {
    Catalogue& c = catalogue();
    c.list.clear();
    c.loaded = false;
    // Not marked loaded until the folder has read cleanly, so a malformed asset is reported again
    // on the next read instead of leaving a silently empty catalogue behind.
    std::vector<PhaseInfo*> loaded = engine::assets::database().loadAll<PhaseInfo>("Phases");
    // Each asset has named a member by now (reading checks it); the file's name and place in the
    // folder say nothing, so two files for one phase would leave it unclear which tuning plays.
    std::vector<const PhaseInfo*> byMember(static_cast<size_t>(kPhasesCount), nullptr);
    for (const PhaseInfo* info : loaded) {
        const auto member = static_cast<size_t>(TorvelUtils::ToPhase(info->phaseName));
        if (const PhaseInfo* first = byMember[member])
            throw engine::assets::AssetError(
                info->path() + ".json", "phaseName", "a phase that no other file of \"Phases\" describes",
                "\"" + info->phaseName + "\", which " + first->path() + ".json describes too");
        byMember[member] = info;
    }
    std::stable_sort(loaded.begin(), loaded.end(), [](const PhaseInfo* a, const PhaseInfo* b) {
        return TorvelUtils::ToPhase(a->phaseName) < TorvelUtils::ToPhase(b->phaseName);
    });
    c.list = std::move(loaded);
    c.loaded = true;
    c.serial = databaseSerial();
}

PhaseInfo* PhaseInfo::of(Phases member) {
    const std::string name = PhasesName(member);
    for (PhaseInfo* info : phases())
        if (info && info->phaseName == name) return info;
    return nullptr;
}

std::string PhaseInfo::missingPhase() {
    for (int v = 0; v < kPhasesCount; ++v) {
        const auto member = static_cast<Phases>(v);
        if (!of(member))
            return "the resource folder \"Phases\" has no file for the phase \"" + PhasesName(member) +
                   "\" (each phase needs one, with \"phaseName\": \"" + PhasesName(member) + "\" or named " +
                   PhasesName(member) + ".json)";
    }
    return {};
}

void PhaseInfo::SetPhaseName() {
    if (phaseName.empty()) phaseName = name();
}

void PhaseInfo::read(engine::assets::Reader& reader) {
    reader.optional("index", index);
    reader.optional("phaseName", phaseName);
    // The files spell the threshold "canCompelteIn", as they always have; the corrected spelling
    // reads too. Both in one file would be the one field given twice.
    const char* threshold = reader.has("canCompleteIn") ? "canCompleteIn" : "canCompelteIn";
    if (reader.has("canCompleteIn") && reader.has("canCompelteIn"))
        reader.fail("canCompleteIn", "the threshold once, as canCompleteIn or as canCompelteIn", "both");
    reader.optional(threshold, canCompleteIn);
    reader.optional("fillTime", fillTime);
    reader.optional("autoComplete", autoComplete);
    reader.optional("autoCompleteOnHideText", autoCompleteOnHideText);
    reader.optional("barVisible", barVisible);
    reader.optional("starIfCompleted", starIfCompleted);
    reader.optional("vfxWhenCompleted", vfxWhenCompleted);
    reader.optional("displayedText", displayedText);
    reader.optional("textStaysUntilAction", textStaysUntilAction);
    reader.optional("generateEnum", generateEnum);

    // Values the level could not be finished with: a threshold of 1 or more is never passed (the
    // test is strict), a negative one is passed by the 0 that starting the phase writes, and a fill
    // of hours never fills. A fill time of 0 or less fills at once, which is how it plays.
    if (!(canCompleteIn >= 0.0f && canCompleteIn < 1.0f))
        reader.fail(threshold, "a progress threshold from 0 up to but not including 1",
                    numberText(canCompleteIn));
    if (!(fillTime <= kMaxFillTime))
        reader.fail("fillTime",
                    "a number of seconds up to " + numberText(kMaxFillTime) + " (0 or less fills at once)",
                    numberText(fillTime));

    reader.range("index", index, 0, 1000, "a position");

    SetPhaseName();
    try {
        (void)TorvelUtils::ToPhase(phaseName);
    } catch (const std::invalid_argument&) {
        reader.fail("phaseName", "the name of a phase such as \"Sewing_3\"", "\"" + phaseName + "\"");
    }
}

}  // namespace thimble
