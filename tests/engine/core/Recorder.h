/*
 * The hooks append the component's tag and a step name to a trace held by reference, so several
 * recorders share one ordered log, and that trace must outlive them because destruction still
 * writes to it.
 */
#pragma once
// A component that writes each lifecycle step it gets into a shared trace.

#include <string>
#include <vector>

#include "engine/core/core.h"
#include "tests/engine/Trace.h"

namespace enginetest {

class Recorder : public engine::Component {
public:
    Recorder(Trace& trace, std::string tag, int order = 0)
        : trace_(trace), tag_(std::move(tag)), order_(order) {}
    int executionOrder() const override { return order_; }
    // While this is false the three per-frame hooks stay silent, so stepping frames doesn't bury
    // the create, enable and destroy lines.
    bool recordFrames = false;

protected:
    void onCreate() override { trace_.add(tag_ + ".create"); }
    void onEnable() override { trace_.add(tag_ + ".enable"); }
    void onStart() override { trace_.add(tag_ + ".start"); }
    void onFixedUpdate() override {
        if (recordFrames) trace_.add(tag_ + ".fixed");
    }
    void onUpdate() override {
        if (recordFrames) trace_.add(tag_ + ".update");
    }
    void onLateUpdate() override {
        if (recordFrames) trace_.add(tag_ + ".late");
    }
    void onDisable() override { trace_.add(tag_ + ".disable"); }
    void onDestroy() override { trace_.add(tag_ + ".destroy"); }

private:
    Trace& trace_;
    std::string tag_;
    int order_;
};

}  // namespace enginetest
