#include "engine/services/log_store.h"

#include <algorithm>
#include <cstdio>

namespace fc::engine {

void LogStore::add(LogLevel level, std::string text) {
    if (echo_) std::fprintf(stderr, "[%s] %s\n", level == LogLevel::error ? "error" : "info", text.c_str());
    if (lines_.size() >= kMaxLines) {
        // Keep the first half (how the run started) and drop the oldest of the rest.
        lines_.erase(lines_.begin() + kMaxLines / 2);
    }
    lines_.push_back({level, std::move(text)});
    if (listener_) listener_(lines_.back());
}

bool LogStore::has(const std::string& text) const {
    return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& l) { return l.text == text; });
}

}  // namespace fc::engine
