/*
 * Both kinds of line go through add(), which chooses its path by whether log_to() has set the log
 * yet.
 */
#include "device/sdl/device_log.h"

#include <iostream>

#include "engine/services/log_store.h"

namespace fc::device {

void DeviceLog::error(std::string text) { add(true, std::move(text)); }

void DeviceLog::info(std::string text) { add(false, std::move(text)); }

void DeviceLog::add(bool error, std::string text) {
    if (log_) {
        log_->add(error ? engine::LogLevel::error : engine::LogLevel::info, std::move(text));
        return;
    }
    std::cerr << "frostcup: " << text << "\n";
    early_.push_back({error, std::move(text)});
}

void DeviceLog::log_to(engine::LogStore& log) {
    // Set before the replay; otherwise add() would print each line again and grow early_ while the
    // loop walks it.
    log_ = &log;
    for (Early& e : early_) add(e.error, std::move(e.text));
    early_.clear();
}

}  // namespace fc::device
