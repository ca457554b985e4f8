#pragma once
// Application services of the device.
#include <string>
#include <string_view>

namespace fc::app {

void open_address(std::string_view address);  // hands it to the device; no result comes back
void quit();                                  // ends the run after this frame
std::string package_identifier();
int screen_width();                         // pixels
int screen_height();                        // pixels
float random_range(float low, float high);  // closed range, from the seeded generator

}  // namespace fc::app
