// The SDL device: where the reference screen lands in a window, what a partly filled, flipped or
// turned picture shows (read back from real pixels of the software renderer), and sound voices.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "device/sdl/mixer_audio.h"
#include "device/sdl/painter_probe.h"
#include "device/sdl/picture_canvas.h"
#include "device/sdl/picture_raster.h"
#include "device/sdl/view_geometry.h"
#include "device/sdl/window_device.h"
#include "engine/services/log_store.h"
#include "engine/services/settings_store.h"
#include "test_folder.h"
#include "world_fixture.h"

namespace fc::device {
namespace {

namespace fs = std::filesystem;
using engine::DrawItem;
using engine::DrawList;
using engine::FillDirection;

// The three cases cover a window of the same shape as the reference screen, a taller one and a
// wider one. The scale is the smaller of width / 1920 and height / 1080, and what is left over is
// split evenly: 1920 x 1440 keeps scale 1 and leaves (1440 - 1080) / 2 = 180 above.
TEST(Letterbox, KeepsTheReferenceScreenWholeAndMapsPointsBothWays) {
    struct Case {
        float w, h, scale, left, top;
    } cases[] = {
        {1280, 720, 2.0f / 3, 0, 0},  // the default window
        {1920, 1440, 1, 0, 180},      // taller: bars above and below
        {2560, 1080, 1, 320, 0},      // wider: bars left and right
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Letterbox b = Letterbox::fit(c.w, c.h);
        EXPECT_NEAR(b.scale, c.scale, 1e-5);
        EXPECT_NEAR(b.left, c.left, 1e-3);
        EXPECT_NEAR(b.top, c.top, 1e-3);
        // The top-left corner of the reference screen is its origin's opposite in y.
        const Vec2 corner = b.to_reference(c.left, c.top);
        // Reference y grows upwards while output y grows downwards, so the output's top edge reads
        // as 1080 and not 0.
        EXPECT_NEAR(corner.x, 0, 1e-3);
        EXPECT_NEAR(corner.y, 1080, 1e-3);
        const Vec2 there = b.to_output({150, 930});
        const Vec2 back = b.to_reference(there.x, there.y);
        EXPECT_NEAR(back.x, 150, 1e-3);
        EXPECT_NEAR(back.y, 930, 1e-3);
    }
    // Worked out: (1080 - 930) x 2/3 = 100 pixels below the top, with no bar to add.
    EXPECT_NEAR(Letterbox::fit(1280, 720).to_output({150, 930}).y, 100, 1e-3);  // y is flipped
}

// One white square drawn tinted blue over a red background on a small software picture.
class PainterPixels : public testing::Test {
protected:
    void SetUp() override {
        std::ofstream(dir_ / "square.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#FFFFFF"/></svg>)";
        sprites_.add({"square", "square.svg", 100, 100});
        fs::create_directories(dir_ / "font");
        fs::copy_file(fs::path(FROSTCUP_ASSETS_DIR) / "font" / "Quicksand.ttf", dir_ / "font" / "Quicksand.ttf");
        canvas_ = std::make_unique<PictureCanvas>(384, 216, sprites_, assets_, "font/Quicksand.ttf");
        ASSERT_TRUE(canvas_->ready());
    }
    void TearDown() override { canvas_.reset(); }
    static DrawItem square() {
        DrawItem d;
        d.sprite = 0;
        d.x = 960;
        d.y = 540;
        d.width = d.height = 400;  // 80 x 80 output pixels around (192, 108)
        d.tint = {0, 0, 1, 1};
        return d;
    }
    // Centred on the screen, 60 output pixels high.
    static DrawItem text(const char* letters, Color colour) {
        DrawItem t;
        t.kind = DrawItem::Kind::text;
        t.text = letters;
        t.x = 960;
        t.y = 540;
        t.font_size = 300;
        t.tint = colour;
        return t;
    }
    void draw(std::vector<DrawItem> items) {
        DrawList list;
        list.background = {1, 0, 0, 1};
        list.items = std::move(items);
        canvas_->draw(list);
    }
    bool blue(int x, int y) {
        const std::uint32_t p = canvas_->pixel(x, y);
        return (p >> 24) < 40 && ((p >> 8) & 0xFF) > 215;
    }

    // Order matters here: the assets are built from the folder's path, and the canvas, declared
    // last, uses the members above it.
    test::TestFolder dir_{"painter"};
    engine::FolderAssets assets_{dir_.path()};
    engine::SpriteCatalogue sprites_;
    std::unique_ptr<PictureCanvas> canvas_;
};

// A fill of 0.4 shows 32 of the 80 pixels. From the left that is x 152 to 184, which takes in the
// left probe at 167 but stops short of the centre column at 192, so the top and bottom probes stay
// red too. Exactly one probe therefore answers for each partial fill.
TEST_F(PainterPixels, FillShowsThePartOnTheSideItStartsFromThroughFlipsAndTurns) {
    struct Case {
        const char* name;
        float fill;
        FillDirection direction;
        bool flip_x, flip_y;
        // Degrees, counter-clockwise when positive: at 90 the left end of the square points down,
        // so a fill from the left shows at the bottom probe.
        float rotation;
        bool left, right, top, bottom;  // which probe 25 px from the centre shows the square
    } cases[] = {
        {"whole", 1, FillDirection::left_to_right, false, false, 0, true, true, true, true},
        {"empty", 0, FillDirection::left_to_right, false, false, 0, false, false, false, false},
        {"from the left", 0.4f, FillDirection::left_to_right, false, false, 0, true, false, false, false},
        {"from the right", 0.4f, FillDirection::right_to_left, false, false, 0, false, true, false, false},
        {"from the bottom", 0.4f, FillDirection::bottom_to_top, false, false, 0, false, false, false, true},
        {"from the top", 0.4f, FillDirection::top_to_bottom, false, false, 0, false, false, true, false},
        {"mirrored across", 0.4f, FillDirection::left_to_right, true, false, 0, false, true, false, false},
        {"upside down", 0.4f, FillDirection::bottom_to_top, false, true, 0, false, false, true, false},
        {"a quarter turn left", 0.4f, FillDirection::left_to_right, false, false, 90, false, false, false, true},
        {"a quarter turn right", 0.4f, FillDirection::left_to_right, false, false, -90, false, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DrawItem d = square();
        d.fill = c.fill;
        d.fill_direction = c.direction;
        // A flip has no field of its own; it is a negative size. The fill is applied to the
        // picture before the flip, so a fill from the left turns up on the right.
        if (c.flip_x) d.width = -d.width;
        if (c.flip_y) d.height = -d.height;
        d.rotation = c.rotation;
        draw({d});
        EXPECT_EQ(blue(167, 108), c.left);
        EXPECT_EQ(blue(217, 108), c.right);
        EXPECT_EQ(blue(192, 83), c.top);
        EXPECT_EQ(blue(192, 133), c.bottom);
        // x 242 lies ten pixels past the square's right edge at 232, so a flip or a turn that
        // shifted or stretched the square would show here.
        EXPECT_FALSE(blue(192 + 50, 108)) << "outside the square";
    }
}

TEST_F(PainterPixels, OpacityBlendsAndLaterItemsCoverEarlierOnes) {
    DrawItem half = square();
    half.tint.a = 0.5f;
    draw({half});
    const std::uint32_t p = canvas_->pixel(192, 108);
    // Blue at half opacity over red leaves half of each: 255 x 0.5 is about 128 in both the red
    // and the blue byte.
    EXPECT_NEAR(static_cast<int>(p >> 24), 128, 8);
    EXPECT_NEAR(static_cast<int>((p >> 8) & 0xFF), 128, 8);

    DrawItem green = square();
    green.tint = {0, 1, 0, 1};
    draw({square(), green});
    EXPECT_FALSE(blue(192, 108));
    EXPECT_GT((canvas_->pixel(192, 108) >> 16) & 0xFF, 215u);
}

TEST_F(PainterPixels, RasterisingAheadNoFrameButTheFirstWaitsAndANewSceneShowsWhatIsReady) {
    std::ofstream(dir_ / "green.svg")
        << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill="#00FF00"/></svg>)";
    sprites_.add({"green", "green.svg", 100, 100});
    Painter& painter = canvas_->painter();
    painter.rasterise_ahead();
    auto list = [](int sprite, float x, float size, unsigned scene) {
        DrawList l;
        l.background = {1, 0, 0, 1};
        DrawItem d = square();
        d.sprite = sprite;
        d.x = x;
        d.width = d.height = size;
        d.tint = {1, 1, 1, 1};
        l.items.push_back(d);
        l.scene_load = scene;
        return l;
    };
    auto green = [this](int x, int y) {
        const std::uint32_t p = canvas_->pixel(x, y);
        return (p >> 24) < 40 && ((p >> 16) & 0xFF) > 215;
    };
    auto white = [this](int x, int y) { return canvas_->pixel(x, y) == 0xFFFFFFFF; };
    // The first frame has nothing to keep up, so it waits for its picture.
    EXPECT_TRUE(painter.draw(list(0, 960, 400, 1)));
    EXPECT_TRUE(white(192, 108));
    EXPECT_EQ(painter.lacking_pictures(), 0);
    // A new scene whose picture is not made yet is shown at once without it: the screen moves on,
    // and the frame tells it lacks a picture.
    const DrawList next = list(1, 400, 400, 2);
    EXPECT_TRUE(painter.draw(next));
    EXPECT_TRUE(painter.repainted());
    EXPECT_FALSE(white(192, 108));
    EXPECT_FALSE(green(80, 108));
    EXPECT_EQ(painter.lacking_pictures(), 1);
    int tries = 0;
    while (!green(80, 108) && ++tries < 100000) {
        std::this_thread::sleep_for(std::chrono::microseconds(100));
        painter.draw(next);
    }
    EXPECT_TRUE(green(80, 108));
    EXPECT_EQ(painter.lacking_pictures(), 0);
    for (int frame = 0; frame < 2; ++frame) painter.draw(next);
    EXPECT_EQ(painter.cached_pictures(), 1u) << "the picture of the scene that is gone is let go, a few frames on";
    // Another size of a picture that is ready shows at once, by the size at hand.
    EXPECT_TRUE(painter.draw(list(1, 400, 300, 2)));
    EXPECT_TRUE(green(80, 108));
    EXPECT_EQ(painter.lacking_pictures(), 1) << "shown by another size";
}

// Squares of one colour each, drawn untinted side by side on a red background.
class PainterScenes : public PainterPixels {
protected:
    int picture(const std::string& name, const std::string& body) {
        std::ofstream(dir_ / (name + ".svg")) << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)" << body << "</svg>";
        return sprites_.add({name, name + ".svg", 100, 100});
    }
    int square_of(const std::string& name, const char* colour) {
        return picture(name, std::string(R"(<rect width="100" height="100" fill=")") + colour + R"("/>)");
    }
    // The sprites at x 400, 960 and 1520 (output x 80, 192 and 304); -1 leaves a place empty.
    static DrawList scene(unsigned load, std::vector<int> sprites) {
        DrawList l;
        l.background = {1, 0, 0, 1};
        l.scene_load = load;
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (sprites[i] < 0) continue;
            DrawItem d = square();
            d.sprite = sprites[i];
            d.x = 400 + 560 * static_cast<float>(i);
            d.tint = {1, 1, 1, 1};
            l.items.push_back(d);
        }
        return l;
    }
    std::uint32_t at(int place) { return canvas_->pixel(80 + 112 * place, 108); }
    static constexpr std::uint32_t kRed = 0xFF0000FF, kWhite = 0xFFFFFFFF, kYellow = 0xFFFF00FF, kGreen = 0x00FF00FF;
};

// The scene on screen could show blue after a tap; the next one shows yellow and green. Made in
// the spare time of frames, with workers and without (a build without threads), all of them are
// ready when asked for, and only the pictures of the lists are kept across the change.
TEST_F(PainterScenes, PicturesMadeAheadAreReadyAtTheFirstFrameOfTheSceneThatNeedsThem) {
    const int yellow = square_of("yellow", "#FFFF00"), green = square_of("green", "#00FF00"), blue = square_of("blue", "#0000FF");
    for (bool threads : {true, false}) {
        SCOPED_TRACE(threads ? "on workers" : "without threads");
        Painter painter(canvas_->renderer(), sprites_, assets_, "font/Quicksand.ttf");
        if (threads) painter.rasterise_ahead();
        ASSERT_TRUE(painter.draw(scene(1, {0, yellow})));
        EXPECT_EQ(painter.cached_pictures(), 2u);
        painter.make_ahead({scene(1, {blue}), scene(2, {-1, yellow, green})});
        // No time left: nothing is made on the frame loop's thread.
        painter.use_spare_time(std::chrono::steady_clock::now() - std::chrono::seconds(1));
        if (!threads) {
            EXPECT_EQ(painter.cached_pictures(), 2u);
        }
        for (int tries = 0; painter.cached_pictures() < 4 && tries < 100000; ++tries) {
            painter.use_spare_time(std::chrono::steady_clock::now() + std::chrono::milliseconds(5));
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        EXPECT_EQ(painter.cached_pictures(), 4u);
        // A tap brings in blue: there at once.
        ASSERT_TRUE(painter.draw(scene(1, {blue, yellow})));
        EXPECT_EQ(at(0), 0x0000FFFFu);
        // The next scene comes; what it leads to is green alone.
        painter.make_ahead({scene(2, {green})});
        ASSERT_TRUE(painter.draw(scene(2, {-1, yellow, green})));
        EXPECT_EQ(at(0), kRed);
        EXPECT_EQ(at(1), kYellow);
        EXPECT_EQ(at(2), kGreen) << "made ahead, so on the first frame";
        EXPECT_EQ(painter.cached_pictures(), 4u) << "nothing goes on the busy first frame";
        for (int frame = 0; frame < 2; ++frame) painter.draw(scene(2, {-1, yellow, green}));
        EXPECT_EQ(painter.cached_pictures(), 2u) << "white and blue go with the scene that is gone";
    }
}

// Sending pixels to textures takes a frame's thread as long as rasterising them takes a
// worker: pictures finished together are made into textures over as many frames as the time
// those frames leave takes, one a frame at least.
TEST_F(PainterScenes, PicturesFinishedTogetherAreMadeOverTheFramesThatHaveTimeForThem) {
    const int yellow = square_of("yellow", "#FFFF00"), green = square_of("green", "#00FF00"), blue = square_of("blue", "#0000FF");
    Painter painter(canvas_->renderer(), sprites_, assets_, "font/Quicksand.ttf");
    painter.rasterise_ahead();
    ASSERT_TRUE(painter.draw(scene(1, {0})));
    ASSERT_EQ(painter.cached_pictures(), 1u);
    painter.make_ahead({scene(2, {yellow, green, blue})});
    const auto now = [] { return std::chrono::steady_clock::now(); };
    painter.use_spare_time(now() - std::chrono::seconds(1));      // asks the workers
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // they are through by now
    painter.use_spare_time(now() - std::chrono::seconds(1));
    EXPECT_EQ(painter.cached_pictures(), 2u) << "a frame with no time left makes one picture";
    painter.use_spare_time(now() + std::chrono::seconds(1));
    EXPECT_EQ(painter.cached_pictures(), 4u) << "one with time makes the rest";
    ASSERT_TRUE(painter.draw(scene(2, {yellow, green, blue})));
    EXPECT_EQ(at(0), kYellow);
    EXPECT_EQ(at(1), kGreen);
    EXPECT_EQ(at(2), 0x0000FFFFu);
}

// The reference pixels come from a plain draw by the canvas. Each case then guesses an output size
// before the real renderer is known, and the first frame must match pixel for pixel, whether or
// not the guess was right.
TEST_F(PainterScenes, PicturesAskedForAheadGiveTheSameFirstFrameWhateverSizeWasGuessed) {
    // Soft edges, so that a picture rasterised at another size and scaled shows other pixels.
    const int ring = picture("ring", R"(<rect width="100" height="100" fill="#00FF00"/><circle cx="50" cy="50" r="31" fill="#0000FF"/>)");
    const DrawList first = scene(1, {ring, 0, ring});
    canvas_->draw(first);
    std::vector<std::uint32_t> expected;
    // Stored row by row, so pixel (x, y) is at y * 384 + x; the comparison below uses the same
    // formula.
    for (int y = 0; y < 216; ++y)
        for (int x = 0; x < 384; ++x) expected.push_back(canvas_->pixel(x, y));
    struct Case {
        const char* name;
        float width, height;  // of the output guessed
    } cases[] = {{"the size it gets", 384, 216}, {"twice as large", 768, 432}, {"far larger", 1920, 1080}, {"far smaller", 48, 27}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the canvas would still hold the expected picture, and a painter that drew
        // nothing would pass.
        canvas_->draw(scene(9, {}));  // all red
        // Made before there is a renderer, as the window's painter is.
        Painter painter(nullptr, sprites_, assets_, "font/Quicksand.ttf");
        // Asking comes before use_renderer, so this part has to work with no renderer to make
        // textures with. The guessed size sets the scale at which pictures are started: 768 x 432
        // gives 0.4 where the real output has 0.2.
        painter.ask_ahead(first, Letterbox::fit(c.width, c.height));
        std::this_thread::sleep_for(std::chrono::milliseconds(20));  // some of them finished, or not: either way
        painter.use_renderer(canvas_->renderer());
        ASSERT_TRUE(painter.draw(first)) << "the first frame waits for what it needs";
        int differ = 0;
        for (int y = 0; y < 216; ++y)
            for (int x = 0; x < 384; ++x) differ += canvas_->pixel(x, y) != expected[static_cast<std::size_t>(y * 384 + x)];
        // No tolerance: a picture made for the wrong size and then scaled would blur the edge of
        // the circle and change some pixels.
        EXPECT_EQ(differ, 0);
    }
}

TEST_F(PainterScenes, APictureShownAtItsOwnSizeIsRasterisedAtTheOutputsScaleAndAnyOtherAtItsRung) {
    const int ring = picture("ring", R"(<rect width="100" height="100" fill="#00FF00"/><circle cx="50" cy="50" r="31" fill="#0000FF"/>)");
    std::vector<int> made;
    PainterProbe(canvas_->painter()).on_made([&made](const PagePicture& p, SDL_Surface*) { made.push_back(p.width); });
    struct Case {
        const char* name;
        float width;  // reference pixels; the output shows 0.2 of them
        int raster;   // pixels across
    } cases[] = {
        {"at its own size", 100, 20},
        {"larger", 400, 84},  // 80 shown: the rung of 0.8 is 2^-0.25
        {"smaller", 90, 21},  // 18 shown: the rung of 0.18 is 2^-2.25
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        made.clear();
        DrawItem d = square();
        d.sprite = ring;
        d.width = d.height = c.width;
        d.tint = {1, 1, 1, 1};
        draw({d});
        ASSERT_EQ(made.size(), 1u);
        EXPECT_EQ(made[0], c.raster);
    }
}

// A picture of one colour keeps a few pixels, a soft gradient an eighth of its size each way
// (stretched, it shows the same), anything with an edge its whole size.
TEST(PictureRaster, PicturesWithNothingSharpKeepFewerPixels) {
    // The pause panel's veil, at the window's size.
    const char* kVignette =
        R"(<defs><radialGradient id="v" cx="50%" cy="50%" r="75%"><stop offset="0%" stop-color="#1B1C2E" stop-opacity="0.45"/>)"
        R"(<stop offset="70%" stop-color="#1B1C2E" stop-opacity="0.55"/><stop offset="100%" stop-color="#1B1C2E" stop-opacity="0.7"/>)"
        R"svg(</radialGradient></defs><rect width="1280" height="720" fill="url(#v)"/>)svg";
    test::TestFolder dir{"raster"};
    const engine::FolderAssets assets{dir.path()};
    struct Case {
        const char* name;
        const char* body;
        float width, height;  // natural size
        int step;             // the rung it is rasterised at
        enum { whole, few, eighth } kept;
    } cases[] = {
        {"a veil", R"(<rect width="160" height="90" fill="#1B1C2E" opacity="0.5"/>)", 160, 90, kStepsPerDoubling, Case::few},
        // 1358 x 764 is not quite 16:9, so the last row is only partly covered.
        {"a veil at a rung of another shape", R"(<rect width="1920" height="1080" fill="#1B1C2E" opacity="0.5"/>)", 1920, 1080, -2,
         Case::few},
        {"a spot inside", R"(<rect width="160" height="90" fill="#1B1C2E"/><rect x="70" y="40" width="4" height="4" fill="#FFFFFF"/>)", 160,
         90, kStepsPerDoubling, Case::whole},
        {"a border of another colour",
         R"(<rect width="160" height="90" fill="#FFFFFF"/><rect x="1" y="1" width="158" height="88" fill="#1B1C2E"/>)", 160, 90,
         kStepsPerDoubling, Case::whole},
        {"a half-covered view", R"(<rect width="80" height="90" fill="#1B1C2E"/>)", 160, 90, kStepsPerDoubling, Case::whole},
        {"a vignette", kVignette, 1280, 720, 0, Case::eighth},
        {"a vignette at a rung of another shape", kVignette, 1280, 720, -2, Case::whole},
        {"a gradient with a line across",
         R"(<defs><linearGradient id="g" x1="0%" y1="0%" x2="0%" y2="100%"><stop offset="0%" stop-color="#EFE4FF"/>)"
         R"svg(<stop offset="100%" stop-color="#FFE1F0"/></linearGradient></defs><rect width="640" height="360" fill="url(#g)"/>)svg"
         R"(<rect y="100" width="640" height="3" fill="#E0C6D3"/>)",
         640, 360, 0, Case::whole},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = std::string(c.name) + ".svg";
        std::ofstream(dir / file) << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << c.width << "\" height=\"" << c.height
                                  << "\" viewBox=\"0 0 " << c.width << " " << c.height << "\">" << c.body << "</svg>";
        engine::SpriteInfo info{c.name, file, c.width, c.height, true};
        SDL_Surface* s = rasterise(assets, info, c.step, c.width, c.height);
        ASSERT_NE(s, nullptr) << SDL_GetError();
        const float k = std::exp2(static_cast<float>(c.step) / kStepsPerDoubling);
        const long w = std::lround(c.width * k), h = std::lround(c.height * k);
        if (c.kept == Case::few) {
            EXPECT_LE(s->w, 8);
            EXPECT_LE(s->h, 8);
        } else if (c.kept == Case::eighth) {
            EXPECT_EQ(s->w, (w + 7) / 8);
            EXPECT_EQ(s->h, (h + 7) / 8);
            // Stretched back, within a step of the whole size in every channel but where its
            // rim meets the stretch.
            const std::string bytes = *assets.read(file);
            SDL_Surface* full = IMG_LoadSizedSVG_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), static_cast<int>(w),
                                                    static_cast<int>(h));
            ASSERT_NE(full, nullptr);
            SDL_Surface* stretched = SDL_CreateRGBSurfaceWithFormat(0, full->w, full->h, 32, s->format->format);
            ASSERT_EQ(SDL_SoftStretchLinear(s, nullptr, stretched, nullptr), 0) << SDL_GetError();
            int worst = 0;
            for (int y = 8; y < full->h - 8; ++y)
                for (int x = 8; x < full->w - 8; ++x) {
                    const Uint32 a = static_cast<const Uint32*>(full->pixels)[y * full->pitch / 4 + x];
                    const Uint32 b = static_cast<const Uint32*>(stretched->pixels)[y * stretched->pitch / 4 + x];
                    for (int shift = 0; shift < 32; shift += 8)
                        worst = std::max(worst, std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)));
                }
            EXPECT_LE(worst, 2);
            SDL_FreeSurface(stretched);
            SDL_FreeSurface(full);
        } else {
            EXPECT_EQ(s->w, w);
            EXPECT_EQ(s->h, h);
        }
        SDL_FreeSurface(s);
    }
}

TEST_F(PainterPixels, TextHasAFillAndADarkOutline) {
    draw({text("OOO", {1, 1, 1, 1})});
    int white = 0, dark = 0;
    for (int x = 100; x < 284; ++x) {
        const std::uint32_t p = canvas_->pixel(x, 108);
        if ((p >> 8) == 0xFFFFFF) ++white;
        if ((p >> 24) < 0x40 && ((p >> 8) & 0xFF) < 0x50) ++dark;
    }
    EXPECT_GT(white, 6);
    EXPECT_GT(dark, 6);
}

TEST_F(PainterPixels, TextInTheOutlinesInkKeepsTheHolesOfItsLetters) {
    // The grown-ups' gate writes its sum and keys in the outline's ink: an outline there closed the
    // holes of 0, 6, 8 and 9 and left blobs no grown-up could read.
    draw({text("8", {0.169f, 0.176f, 0.259f, 1})});
    // The 8 spans about rows 88 to 128 around column 192; its holes lie near rows 100 and 116.
    for (const int y : {100, 116}) {
        int background = 0;
        for (int x = 184; x <= 200; ++x) background += canvas_->pixel(x, y) == 0xFF0000FFu;
        EXPECT_GT(background, 4) << "the hole of the 8 at row " << y << " shows what lies behind it";
    }
}

TEST(PainterBars, AWindowOfAnotherShapeShowsBarsAroundTheReferenceScreen) {
    engine::SpriteCatalogue none;
    engine::NoAssets nothing;
    // Neither a picture nor the font can be read here, and the canvas must still paint the
    // background and the bars. The scale is 200 / 1920, so the screen covers y 43.75 to 156.25 and
    // the probes at 10 and 190 fall in the bars.
    PictureCanvas tall(200, 200, none, nothing, "no-font.ttf");
    DrawList list;
    list.background = {1, 0, 0, 1};
    DrawItem missing;
    missing.sprite = 7;  // no such picture: drawn as nothing
    list.items = {missing};
    tall.draw(list);
    EXPECT_EQ(tall.pixel(100, 100), 0xFF0000FFu);
    EXPECT_NE(tall.pixel(100, 10), 0xFF0000FFu);  // 200 x 112.5 screen, bars above and below
    EXPECT_NE(tall.pixel(100, 190), 0xFF0000FFu);
}

class MixerVoices : public testing::Test {
protected:
    // SDL reads this variable when audio is opened, so it is set before a test makes its
    // MixerAudio; that is why the audio object is local to each test and not a member here. The
    // dummy driver needs no sound hardware.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    const engine::FolderAssets assets{FROSTCUP_ASSETS_DIR};
    const std::string click = "sound/click.wav";
    const std::string music = "sound/music_menu.wav";
};

TEST_F(MixerVoices, StoppingAnOldVoiceLeavesTheSoundThatTookItsChannel) {
    MixerAudio audio(assets);
    ASSERT_TRUE(audio.heard());
    const int first = audio.play(music, true);
    ASSERT_GE(first, 0);
    audio.stop(first);
    EXPECT_EQ(audio.playing_count(), 0);
    const int second = audio.play(music, true);  // the channel the first voice had
    ASSERT_GE(second, 0);
    // The number returned names the voice and not just its channel. If the two were equal, the
    // late stop(first) below would silence the second sound and the count would drop to 0.
    EXPECT_NE(second, first);
    audio.stop(first);
    EXPECT_EQ(audio.playing_count(), 1);
    audio.stop(second);
    EXPECT_EQ(audio.playing_count(), 0);
}

TEST_F(MixerVoices, ManyVoicesAtOnceAndUnreadableClipsArePlayedOrRefusedSafely) {
    MixerAudio audio(assets);
    ASSERT_TRUE(audio.heard());
    audio.set_volume(0.3f);
    // All forty have to be counted at the same time, so a new voice may not push out an earlier
    // one when many are playing.
    for (int i = 0; i < 40; ++i) EXPECT_GE(audio.play(music, true), 0) << i;
    EXPECT_EQ(audio.playing_count(), 40);
    // Three ways to fail with the same answer of -1: a file that does not exist, one that is not
    // sound, and a path that climbs out of the assets folder although the clip it leads to is
    // real.
    EXPECT_EQ(audio.play("no/such/clip.wav", false), -1);
    EXPECT_EQ(audio.play("font/Quicksand.ttf", false), -1);
    EXPECT_EQ(audio.play("../assets/sound/click.wav", false), -1);  // outside the assets
    // Forty voices are still running and three clips were just refused, and a good clip must still
    // get a voice.
    EXPECT_GE(audio.play(click, false), 0);
}

// Clips asked ahead are decoded beside: one played while it is still on its way waits for it,
// one never readable is refused as ever, and a device closed before they are all done closes.
TEST_F(MixerVoices, ClipsDecodedAheadPlayAsOthersDoAndMayBeLeftUnfinished) {
    {
        MixerAudio audio(assets);
        ASSERT_TRUE(audio.heard());
        audio.decode_ahead({music, "no/such/clip.wav", click, music});
        EXPECT_GE(audio.play(click, false), 0);
        EXPECT_GE(audio.play(music, true), 0);
        EXPECT_EQ(audio.play("no/such/clip.wav", false), -1);
        EXPECT_EQ(audio.playing_count(), 2);
    }
    MixerAudio audio(assets);
    audio.decode_ahead({music, click});
}

TEST(MixerSilence, NoSoundDeviceMeansSilenceNotFailure) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    const engine::FolderAssets assets{FROSTCUP_ASSETS_DIR};
    MixerAudio audio(assets);
    EXPECT_FALSE(audio.heard());
    EXPECT_EQ(audio.play("sound/click.wav", true), -1);
    // No voice was ever started, so 3 names nothing; stopping it and setting the volume must
    // simply do nothing harmful without a device.
    audio.stop(3);
    audio.set_volume(0.5f);
    // The environment is shared by the whole process, so the working driver is put back for tests
    // that run later.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

// What the device cannot use is an error in the developer log, where tests and the monkey read
// it: once, naming the file, also when it was told before the log was handed over.
TEST(DeviceLog, APictureOrASoundThatCannotBeUsedIsOneErrorNamingItsFile) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    test::TestFolder dir{"device_log"};
    std::ofstream(dir.path() / "torn.svg") << "<svg but no more";
    std::ofstream(dir.path() / "torn.png") << "\x89PNG but no more";
    std::ofstream(dir.path() / "torn.wav") << "RIFF and no more";
    const engine::FolderAssets assets{dir.path()};
    struct Case {
        const char* file;
        bool sound;
        bool log_first;  // else the log comes after the file was tried
        const char* says;
    } cases[] = {
        {"torn.svg", false, true, "cannot draw picture "},  {"gone.svg", false, false, "cannot draw picture "},
        {"torn.png", false, false, "cannot draw picture "}, {"gone.png", false, true, "cannot draw picture "},
        {"torn.wav", true, true, "cannot play "},           {"gone.wav", true, false, "cannot play "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        engine::LogStore log;
        engine::SpriteCatalogue sprites;
        sprites.add({"broken", c.file, 100, 100});
        PictureCanvas canvas(64, 36, sprites, assets, "font/none.ttf");
        ASSERT_TRUE(canvas.ready());
        MixerAudio audio(assets);
        ASSERT_TRUE(audio.heard());
        if (c.log_first) {
            canvas.painter().log_to(log);
            audio.log_to(log);
        }
        for (int twice = 0; twice < 2; ++twice) {
            if (c.sound) {
                EXPECT_EQ(audio.play(c.file, false), -1);
            } else {
                DrawList list;
                DrawItem d;
                d.sprite = 0;
                d.x = 960;
                d.y = 540;
                d.width = d.height = 400;
                d.tint = {1, 1, 1, 1};
                list.items.push_back(d);
                canvas.draw(list);
            }
        }
        if (!c.log_first) {
            canvas.painter().log_to(log);
            audio.log_to(log);
        }
        ASSERT_EQ(log.lines().size(), 1u);
        const engine::LogLine& line = log.lines().front();
        EXPECT_EQ(line.level, engine::LogLevel::error);
        EXPECT_EQ(line.text.rfind(std::string(c.says) + assets.where(c.file) + ": ", 0), 0u) << line.text;
    }
}

// A phone's habit on every device: minimised, hidden or sent to the background, the window says
// it is not showing (so the frame loop stops game time) and tells its listener (which holds the
// sound); shown again, both go on. Repeats of the same news are told once.
TEST(WindowShowing, HiddenMinimisedOrInTheBackgroundStopsAndShownAgainGoesOn) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    std::string error;
    auto window = WindowDevice::open("test", false, error);
    ASSERT_TRUE(window) << error;
    std::vector<bool> heard;
    window->when_shown([&heard](bool shown) { heard.push_back(shown); });
    test::TestWorld w;
    engine::InputSystem& input = *(w.build(), w.input);
    const auto push = [](Uint32 type, Uint8 window_event) {
        SDL_Event e{};
        e.type = type;
        e.window.event = window_event;
        SDL_PushEvent(&e);
    };
    const struct {
        Uint32 type;
        Uint8 window_event;
        bool showing;
    } cases[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_RESTORED, true},
        {SDL_APP_WILLENTERBACKGROUND, 0, false},
        {SDL_APP_DIDENTERFOREGROUND, 0, true},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, false},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SHOWN, true},
    };
    for (const auto& c : cases) {
        push(c.type, c.window_event);
        window->pump(input);
        EXPECT_EQ(window->showing(), c.showing) << "event " << c.type << "/" << int(c.window_event);
    }
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true, false, true}));
}

TEST(PreferencesFolder, SdlAndTheSettingsStoreNameTheSameFile) {
    test::TestFolder data("prefs");
    // The pointer may stop being valid once setenv runs, so the text is copied first. Afterwards
    // the pointer serves only to tell an unset variable from an empty one.
    const char* before = std::getenv("XDG_DATA_HOME");
    const std::string saved = before ? before : "";
    // SDL_GetPrefPath creates the folder it names, so the variable is pointed at the test folder
    // first to keep the user's own data folder untouched.
    setenv("XDG_DATA_HOME", data.path().c_str(), 1);
    // The game works the file out without SDL; it must be where SDL keeps this game's preferences.
    char* folder = SDL_GetPrefPath("Frostcup", "frostcup");
    ASSERT_NE(folder, nullptr) << SDL_GetError();
    EXPECT_EQ(fs::path(folder) / "settings.json", engine::SettingsStore::default_file());
    // SDL allocated the string, so SDL has to free it.
    SDL_free(folder);
    if (before)
        setenv("XDG_DATA_HOME", saved.c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
}

}  // namespace
}  // namespace fc::device

// Under the address sanitizer: Debian's SDL_image keeps a few bytes of an SVG cut short, which
// the test above hands it on purpose. Only the full stack of an allocation shows whose they are,
// so this test unwinds slowly (it draws without GL, whose compiler deadlocks under that).
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:IMG_LoadSizedSVG_RW\n"; }
