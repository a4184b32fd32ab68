#pragma once
// The engine log: every line the game writes is kept (tests read it) and passed to an optional sink.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Debug: lines written on every frame of some state, for a developer reading the log (the app
/// does not echo them).
enum class LogLevel { Info, Warning, Error, Debug };

/// `text` as a terminal and a log can show it: control bytes and bytes that are not UTF-8 (a
/// binary file's, quoted back in a message, or a hostile save's) written as \xNN; UTF-8 text
/// stays as it is.
std::string printableText(std::string_view text);

struct LogLine {
    LogLevel level = LogLevel::Info;
    std::string text;
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    void write(LogLevel level, std::string_view text);
    void info(std::string_view text) { write(LogLevel::Info, text); }
    void warning(std::string_view text) { write(LogLevel::Warning, text); }
    void error(std::string_view text) { write(LogLevel::Error, text); }
    void debug(std::string_view text) { write(LogLevel::Debug, text); }

    const std::vector<LogLine>& lines() const { return lines_; }
    /// True when some line's text is exactly `text`.
    bool contains(std::string_view text) const;
    void clear() { lines_.clear(); }

    /// Receives every line as it is written (the app echoes them; tests leave it empty).
    void setSink(Sink sink) { sink_ = std::move(sink); }
    /// Lines kept in memory; older ones are dropped first. 0 keeps everything.
    void setCapacity(size_t lines) { capacity_ = lines; }

private:
    std::vector<LogLine> lines_;
    Sink sink_;
    size_t capacity_ = 10000;
};

}  // namespace engine
