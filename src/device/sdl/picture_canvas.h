#pragma once
// A picture in memory drawn by SDL's software renderer: screenshots and benchmarks. Needs no
// display, no window and no SDL_Init, and draws with the same painter as the window.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "device/sdl/painter.h"

struct SDL_Surface;

namespace fc::device {

class PictureCanvas {
public:
    // Pictures and the font (a path in the assets) are read from `assets`, which must outlive it.
    PictureCanvas(int width, int height, const engine::SpriteCatalogue& sprites, const engine::AssetReader& assets, std::string font);
    PictureCanvas(const PictureCanvas&) = delete;
    PictureCanvas& operator=(const PictureCanvas&) = delete;
    ~PictureCanvas();

    bool ready() const { return painter_ != nullptr; }  // false when the picture could not be made
    void draw(const engine::DrawList& list);
    void finish();                                          // every draw call has reached the pixels
    bool encode_png(std::string& png, std::string& error);  // the picture as the bytes of a PNG file
    bool save_png(const std::string& file, std::string& error);
    std::uint32_t pixel(int x, int y);  // 0xRRGGBBAA, origin top left; 0 outside
    Painter& painter() { return *painter_; }
    SDL_Renderer* renderer() { return renderer_; }

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Painter> painter_;
};

}  // namespace fc::device
