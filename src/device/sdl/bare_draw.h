#pragma once
// The benchmarks' yardstick: the painter's own textures copied with bare SDL calls, with no
// lookups, no letterbox and no fill or flip arithmetic per frame.
#include <memory>

#include "device/sdl/painter.h"

namespace fc::device {

class BareFrame {
public:
    BareFrame(Painter& painter, const engine::DrawList& list);  // rasterises through the painter once
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;
    ~BareFrame();

    void draw();  // clears the output and copies every picture where the painter puts it

private:
    struct Copies;
    std::unique_ptr<Copies> copies_;
    Painter& painter_;
};

}  // namespace fc::device
