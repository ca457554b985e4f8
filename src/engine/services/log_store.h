#pragma once
// The developer log kept by the scene layer: read by state dumps and by tests.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace fc::engine {

enum class LogLevel { info, error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class LogStore {
public:
    void add(LogLevel level, std::string text);
    const std::vector<LogLine>& lines() const { return lines_; }
    bool has(const std::string& text) const;  // a line with exactly this text
    void set_echo(bool on) { echo_ = on; }    // also print each line to stderr
    void clear() { lines_.clear(); }
    // Hears every line as it comes, also those the store no longer keeps (the monkey).
    void set_listener(std::function<void(const LogLine&)> listener) { listener_ = std::move(listener); }

private:
    // NOTE: a fault repeated every frame must not grow memory without end.
    static constexpr std::size_t kMaxLines = 20000;
    std::vector<LogLine> lines_;
    bool echo_ = false;
    std::function<void(const LogLine&)> listener_;
};

}  // namespace fc::engine
