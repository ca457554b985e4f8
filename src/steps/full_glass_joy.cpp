#include "steps/full_glass_joy.h"

#include "core/game_manager.h"
#include "platform/audio.h"
#include "platform/particles.h"

namespace fc {

namespace {
constexpr float kFull = 0.99f;  // where the step brings its Next button in
}

void FullGlassJoy::every_frame() {
    const bool full = Level.id() ? Level->scale().y >= 1.0f : GameManager::Instance().FillAmount1 >= kFull;
    // Looked at first in an every-frame call, after the step's first frame has emptied the glass
    // of an earlier drink.
    if (!looked_) {
        looked_ = true;
        cheered_ = full;
    }
    if (!full) return;
    if (Hand->active_self()) Hand->set_active(false);
    if (cheered_) return;
    cheered_ = true;
    if (Sparkles.id()) Sparkles->need<ParticleEmitter>().play();
    if (Cheer.id()) Cheer->need<AudioSource>().play();
}

}  // namespace fc
