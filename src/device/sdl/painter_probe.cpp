/*
 * Forwards to the painter's own caches, atlas and batcher, so callers work on its live state and
 * not on a copy.
 */
#include "device/sdl/painter_probe.h"

#include "device/sdl/painter_parts.h"

namespace fc::device {

SDL_Renderer* PainterProbe::renderer() const { return painter_.impl_->batcher.renderer(); }

// Not a mere lookup: it marks the picture as used and may rasterise it or ask the workers for it.
const PagePicture* PainterProbe::picture(const engine::DrawItem& item, float scale) {
    return painter_.impl_->pictures.picture(item, scale);
}

bool PainterProbe::place(const engine::DrawItem& item, const Letterbox& box, Quad& out) { return painter_.impl_->place(item, box, out); }

std::size_t PainterProbe::pages() const { return painter_.impl_->atlas.pages(); }

void PainterProbe::batch_as_on_a_window() { painter_.impl_->batcher.batch_as_on_a_window(); }

void PainterProbe::on_made(const std::function<void(const PagePicture&, SDL_Surface*)>& heard) {
    painter_.impl_->pictures.on_made(heard);
    painter_.impl_->texts.on_made(heard);
}

}  // namespace fc::device
