#pragma once
// A list of what happened, in order, that engine tests compare as one line.

#include <string>
#include <vector>

namespace enginetest {

struct Trace {
    std::vector<std::string> lines;
    void add(const std::string& s) { lines.push_back(s); }
    std::string joined() const {
        std::string out;
        for (const auto& l : lines) out += (out.empty() ? "" : " ") + l;
        return out;
    }
};

}  // namespace enginetest
