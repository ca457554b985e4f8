#pragma once
// The painter's count of its frames and of the scenes they showed: which frame it is, whether
// anything has shown yet (the first frame waits for its pictures; later ones never do), and the
// frame on which the pictures of a scene that is gone may go.
#include <cstdint>

#include "device/sdl/page_picture.h"

namespace fc::device {

class PaintedFrames {
public:
    std::uint64_t next() { return ++frame_; }  // a frame begins; its number
    std::uint64_t now() const { return frame_; }
    bool anything_shown() const { return anything_shown_; }
    // The frame painted showed `scene_load`; true on the frame the pictures of the scene before
    // it may go. They go a few frames after the new one first showed: letting go of textures the
    // frames just sent still draw from would make this frame wait for them, on the frame that is
    // already the busiest.
    bool shown(unsigned scene_load) {
        const bool scene_changed = anything_shown_ && scene_load != scene_load_;
        anything_shown_ = true;
        scene_load_ = scene_load;
        if (scene_changed) scene_came_ = frame_;
        return scene_came_ != 0 && frame_ == scene_came_ + kLetGoAfter;
    }

private:
    std::uint64_t frame_ = 0;
    bool anything_shown_ = false;
    unsigned scene_load_ = 0;
    std::uint64_t scene_came_ = 0;  // the frame the scene on screen first showed in
};

}  // namespace fc::device
