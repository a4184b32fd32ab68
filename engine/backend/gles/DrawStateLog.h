#pragma once
// Which program and draw-state pairs the frames draw with, for finding the frames that stall: a
// software GL (and many phone drivers) turns each new pair into machine code at its first draw.
// Off by default and then a single test per draw; on, each draw reads the GL's state back.
//   log.setOn(true); ... draws call log.note(program) ...; log.takeNew() -> pairs first seen

#include <chrono>
#include <set>
#include <string>
#include <vector>

namespace engine::gles {

class GlProgram;

class DrawStateLog {
public:
    void setOn(bool on) { on_ = on; }
    bool on() const { return on_; }
    /// Call just before a draw with `program` current.
    void note(const GlProgram& program) {
        if (on_) record(program);
    }
    /// The pairs first drawn since the last call, described one a line ("ui fbo0 blend(...) ..."),
    /// each with the time from its draw to the next (what turning it into code cost, mostly).
    std::vector<std::string> takeNew();
    /// Every pair drawn so far.
    size_t seen() const { return seen_.size(); }

    /// The description of the current state drawn with `program` (the key a pair is told by).
    static std::string describe(const GlProgram& program);

private:
    using Clock = std::chrono::steady_clock;
    void record(const GlProgram& program);
    void closeLast();

    bool on_ = false;
    Clock::time_point lastAt_;
    size_t lastNew_ = static_cast<size_t>(-1);
    std::set<std::string> seen_;
    std::vector<std::string> new_;
};

}  // namespace engine::gles
