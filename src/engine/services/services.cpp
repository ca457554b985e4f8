/*
 * Sets up the default services, draws random numbers and passes addresses on to the device.
 */
#include "engine/services/services.h"

#include "engine/services/settings_store.h"

namespace fc::engine {

// The store keeps a reference to log_, so log_ must stay declared before memory_settings_, and
// that before settings_.
Services::Services()
    : memory_settings_(std::make_unique<SettingsStore>(std::filesystem::path(), log_)), settings_(memory_settings_.get()) {}

Services::~Services() = default;

float Services::random_range(float low, float high) {
    // Both ends can come out: the range is closed.
    const double u = static_cast<double>(rng_() - rng_.min()) / static_cast<double>(rng_.max() - rng_.min());
    // With low 2 and high 6, u = 0.5 gives 4 and u = 1 gives 6.
    return static_cast<float>(low + (high - low) * u);
}

void Services::open_address(std::string address) {
    log_.add(LogLevel::info, "open address " + address);
    opened_.push_back(address);
    device_->open_address(address);
}

}  // namespace fc::engine
