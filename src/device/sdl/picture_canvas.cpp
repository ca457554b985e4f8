/*
 * Draws into a surface in memory through a chain of surface, software renderer and painter, each
 * made only if the one before it was. When a link fails the later ones stay null, so drawing does
 * nothing and save_png() returns false.
 */
#include "device/sdl/picture_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

namespace fc::device {

PictureCanvas::PictureCanvas(int width, int height, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets,
                             std::string font) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) painter_ = std::make_unique<Painter>(renderer_, sprites, assets, std::move(font));
}

PictureCanvas::~PictureCanvas() {
    // Taken down in reverse order of making, since the painter uses the renderer and the renderer
    // draws into the surface.
    painter_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

void PictureCanvas::draw(const engine::DrawList& list) {
    if (painter_) painter_->draw(list);
}

void PictureCanvas::finish() {
    if (renderer_) SDL_RenderFlush(renderer_);
}

bool PictureCanvas::save_png(const std::string& file, std::string& error) {
    if (!surface_ || !renderer_) {
        error = "no picture to draw on: " + std::string(SDL_GetError());
        return false;
    }
    // SDL may still hold batched draw calls, which would be absent from the file.
    finish();
    if (IMG_SavePNG(surface_, file.c_str()) != 0) {
        error = "cannot write " + file + ": " + IMG_GetError();
        return false;
    }
    return true;
}

std::uint32_t PictureCanvas::pixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    finish();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // The pitch counts bytes and may include padding, so rows are stepped in bytes before the cast
    // to pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
    return (Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | a;
}

}  // namespace fc::device
