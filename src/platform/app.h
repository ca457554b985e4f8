#pragma once
// Application services of the device.
#include <functional>
#include <string>
#include <string_view>

namespace fc::app {

void open_address(std::string_view address);  // hands it to the device; no result comes back
// The same, calling `before` just before the address goes: at once, or once a grown-up has
// passed the gate; never when the gate refuses it.
void open_address(std::string_view address, std::function<void()> before);
void quit();  // ends the run after this frame
std::string package_identifier();
int screen_width();                         // pixels
int screen_height();                        // pixels
float random_range(float low, float high);  // closed range, from the seeded generator

}  // namespace fc::app
