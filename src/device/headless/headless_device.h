#pragma once
// The headless device: no window and no sound card, a 1920 x 1080 screen, no clock (every
// frame lasts as long as planned), and every address it is asked to open only recorded (the
// services keep the list).
#include "engine/device_api/device.h"

namespace fc::device {

class HeadlessDevice : public engine::DeviceServices {
public:
    int screen_width() const override { return 1920; }
    int screen_height() const override { return 1080; }
    void open_address(const std::string&) override {}
};

}  // namespace fc::device
