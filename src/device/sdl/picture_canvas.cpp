/*
 * Draws item lists into a surface in memory through a software renderer and reads the result back
 * as PNG bytes, a PNG file or single pixels. The constructor builds surface, renderer and painter
 * in turn, each on the one before; a step that fails leaves the later ones null, and the drawing
 * and reading methods check for that. SDL may hold draw calls back in a batch, so both ways of
 * reading flush it first.
 */
#include "device/sdl/picture_canvas.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/scene_data/whole_file.h"

namespace fc::device {

PictureCanvas::PictureCanvas(int width, int height, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets,
                             std::string font) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (renderer_) painter_ = std::make_unique<Painter>(renderer_, sprites, assets, std::move(font));
}

// Taken down in the reverse order of making: the painter works on the renderer, and the renderer
// draws into the surface without owning it.
PictureCanvas::~PictureCanvas() {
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

namespace {

// SDL's stream over a growing string: the PNG is made in memory, and the file is written by
// whoever checks every write of it.
SDL_RWops* string_stream(std::string& out) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    // The stream holds just this pointer, so the string must outlive it.
    rw->hidden.unknown.data1 = &out;
    rw->size = [](SDL_RWops* c) -> Sint64 { return static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size()); };
    rw->seek = [](SDL_RWops* c, Sint64 offset, int whence) -> Sint64 {
        // Only asked where it stands: the encoder writes straight through.
        const auto size = static_cast<Sint64>(static_cast<std::string*>(c->hidden.unknown.data1)->size());
        if ((whence == RW_SEEK_CUR || whence == RW_SEEK_END) && offset == 0) return size;
        return SDL_SetError("a PNG in memory is written straight through");
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // An exception must not unwind through the C encoder that calls this, so running out of memory
    // is reported as a short write.
    rw->write = [](SDL_RWops* c, const void* data, size_t size, size_t count) -> size_t {
        try {
            static_cast<std::string*>(c->hidden.unknown.data1)->append(static_cast<const char*>(data), size * count);
            return count;
        } catch (const std::bad_alloc&) {
            return 0;
        }
    };
    rw->close = [](SDL_RWops* c) -> int {
        SDL_FreeRW(c);
        return 0;
    };
    return rw;
}

}  // namespace

bool PictureCanvas::encode_png(std::string& png, std::string& error) {
    if (!surface_ || !renderer_) {
        error = "no picture to draw on: " + std::string(SDL_GetError());
        return false;
    }
    finish();
    png.clear();
    SDL_RWops* out = string_stream(png);
    // The 1 has the save close the stream, which frees it through the callback above. After a
    // failure `png` may hold part of a file.
    if (!out || IMG_SavePNG_RW(surface_, out, 1) != 0) {
        error = std::string("cannot make a PNG: ") + IMG_GetError();
        return false;
    }
    return true;
}

// Encoding comes first, so a picture that cannot be encoded never touches the file.
bool PictureCanvas::save_png(const std::string& file, std::string& error) {
    std::string png;
    return encode_png(png, error) && engine::write_file(file, png, error);
}

std::uint32_t PictureCanvas::pixel(int x, int y) {
    if (!surface_ || x < 0 || y < 0 || x >= surface_->w || y >= surface_->h) return 0;
    finish();
    Uint8 r = 0, g = 0, b = 0, a = 0;
    // The pitch counts bytes and may exceed four times the width, so the row is found in bytes
    // before it is read as pixels.
    const auto* row = static_cast<const Uint8*>(surface_->pixels) + y * surface_->pitch;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface_->format, &r, &g, &b, &a);
    // Opaque red comes out as 0xFF0000FF, whatever the surface's own channel order.
    return (Uint32(r) << 24) | (Uint32(g) << 16) | (Uint32(b) << 8) | a;
}

}  // namespace fc::device
