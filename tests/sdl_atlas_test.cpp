// Atlas pages and batched drawing: where pictures are packed on shared pages, and that a copy
// sent as geometry lands where SDL's own copy puts it (read back from the software renderer).
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <vector>

#include "device/sdl/atlas_packer.h"
#include "device/sdl/atlas_pages.h"
#include "device/sdl/painter_probe.h"
#include "device/sdl/picture_canvas.h"
#include "device/sdl/quad_vertices.h"
#include "test_folder.h"

namespace fc::device {
namespace {

// Follows a picture from its place on a page to the pixels it ends up as. AtlasPacker works on
// sizes alone and hands out spots, AtlasPages puts real surfaces at such spots on textures, and
// add_quad with quad_indices turns a copy into two triangles. The last tests run the whole
// painter, which uses pages and batches together. Drawing goes to software renderers over plain
// memory, so results are read back as pixels and compared with the source picture or with the same
// scene drawn another way.
struct Box {
    int x, y, w, h;
};
// Boxes are half open, so two that merely touch do not overlap: one from x 0 to 24 and one from 24
// to 48 fail the test 24 < 24.
bool overlap(const Box& a, const Box& b) { return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h; }
// The picture with its margin, which no other picture may reach into.
Box with_margin(const AtlasSpot& s, int w, int h, int m) { return {s.x - m, s.y - m, w + 2 * m, h + 2 * m}; }

TEST(AtlasPacker, PicturesNeverOverlapTheirMarginsStayClearAndAllFitTheirPages) {
    constexpr int kSide = 256, kMargin = 2;
    AtlasPacker packer(kSide, kMargin);
    struct Placed {
        AtlasSpot spot;
        int w, h;
    };
    std::vector<Placed> placed;
    // Batches of pictures of every shape, some given back between them and their rooms used again.
    for (int batch = 0; batch < 12; ++batch) {
        std::vector<AtlasSize> sizes;
        for (int k = 0; k < 10; ++k) {
            const int i = batch * 10 + k;
            // Widths run from 3 to 92 and heights from 2 to 71, in a fixed but uneven order, so a
            // failure repeats itself. With margins the widest takes 96 of the 256, so none of
            // these needs a page of its own.
            sizes.push_back({3 + (i * 37) % 90, 2 + (i * 53) % 70});
        }
        const std::vector<AtlasSpot> spots = packer.place(sizes);
        ASSERT_EQ(spots.size(), sizes.size());
        // Spots come back in the order of the sizes asked for, which is what lets them be paired
        // by index.
        for (std::size_t k = 0; k < sizes.size(); ++k) placed.push_back({spots[k], sizes[k].w, sizes[k].h});
        // Gives back three of the ten newest. With 10 placed, k starts at 1 and takes 1, 4 and 7.
        // The spots are read here, so this has to come before the erasing.
        for (std::size_t k = placed.size() - 9; k < placed.size(); k += 3) packer.release(placed[k].spot);
        // Erases those same three. The step is 2 and not 3 because each erase moves the rest down
        // by one: the old 4 is then at 3, and the old 7 at 5.
        for (std::size_t k = placed.size() - 9; k < placed.size(); k += 2) placed.erase(placed.begin() + static_cast<std::ptrdiff_t>(k));
    }
    // With a single page the test would say nothing about pictures kept apart by page.
    ASSERT_GT(packer.live_pages(), 1u);
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Placed& a = placed[i];
        SCOPED_TRACE(testing::Message() << "picture " << i << " " << a.w << "x" << a.h);
        ASSERT_TRUE(packer.live(a.spot.page));
        // The margin counts as part of the box, so the checks against the page also keep a picture
        // at least 2 pixels from the page's edge.
        const Box box = with_margin(a.spot, a.w, a.h, kMargin);
        EXPECT_GE(box.x, 0);
        EXPECT_GE(box.y, 0);
        EXPECT_LE(box.x + box.w, packer.page_width(a.spot.page));
        EXPECT_LE(box.y + box.h, packer.page_height(a.spot.page));
        EXPECT_LE(packer.page_width(a.spot.page), kSide);
        EXPECT_LE(packer.page_height(a.spot.page), kSide);
        for (std::size_t j = i + 1; j < placed.size(); ++j) {
            // Spots are counted from the corner of their own page, so boxes on different pages
            // cannot be compared.
            if (placed[j].spot.page != a.spot.page) continue;
            // Both boxes carry their margins, so two neighbours stand at least 4 pixels apart, 2
            // for each.
            EXPECT_FALSE(overlap(box, with_margin(placed[j].spot, placed[j].w, placed[j].h, kMargin))) << "and picture " << j;
        }
    }
}

TEST(AtlasPacker, AFullPageOpensAnotherPagesAreSizedToWhatTheyHoldAndAnEmptiedPageGoes) {
    AtlasPacker packer(64, 2);  // four 20 x 20 pictures (24 x 24 with margins) a page
    const std::vector<AtlasSpot> spots = packer.place({{20, 20}, {20, 20}, {20, 20}, {20, 20}, {20, 20}});
    for (int i = 0; i < 4; ++i) EXPECT_EQ(spots[static_cast<std::size_t>(i)].page, 0);
    EXPECT_EQ(spots[4].page, 1);
    // Two by two pictures of 24 make 48, and the page is cut to that rather than to the 64 it may
    // reach.
    EXPECT_EQ(packer.page_width(0), 48);
    EXPECT_EQ(packer.page_height(0), 48);
    EXPECT_EQ(packer.page_width(1), 24) << "the last page is no larger than its one picture";
    EXPECT_EQ(packer.page_height(1), 24);

    // Room given back is used again before a page is opened; a picture with no room has a page of its size.
    EXPECT_FALSE(packer.release(spots[1]));
    // A page that may take no more (the renderer still draws from it) is passed over.
    const AtlasSpot passed_over = packer.place({{18, 20}}, [](int page) { return page != 0; }).front();
    // Page 1 was allowed as well, but it was cut to the one picture that fills it, so a third page
    // is opened.
    EXPECT_EQ(passed_over.page, 2);
    EXPECT_TRUE(packer.release(passed_over));
    // With margins this takes 22 x 24, which goes into the 24 x 24 room that spots[1] left, at the
    // same corner.
    const AtlasSpot again = packer.place({{18, 20}}).front();
    EXPECT_EQ(again.page, 0);
    EXPECT_EQ(again.x, spots[1].x);
    EXPECT_EQ(again.y, spots[1].y);
    const AtlasSpot small = packer.place({{10, 6}}).front();
    // The number 2 was freed when its page went, and is handed out again. Page 0 has just a strip
    // 2 wide left in the reused room, too narrow for the 14 this picture needs.
    EXPECT_EQ(small.page, 2);
    EXPECT_EQ(packer.page_width(2), 14);
    EXPECT_EQ(packer.page_height(2), 10);
    EXPECT_EQ(packer.live_pages(), 3u);

    // A page goes with its last picture, and only then.
    EXPECT_FALSE(packer.release(spots[0]));
    EXPECT_FALSE(packer.release(spots[2]));
    EXPECT_FALSE(packer.release(spots[3]));
    // Page 0 held spots 0, 2 and 3 and the picture set in the room of spot 1, so this is its last
    // one and the release reports the page as emptied.
    EXPECT_TRUE(packer.release(again));
    EXPECT_FALSE(packer.live(0));
    EXPECT_EQ(packer.live_pages(), 2u);
    EXPECT_FALSE(packer.release(again)) << "a page that went is not emptied twice";
    EXPECT_TRUE(packer.release(spots[4]));
    EXPECT_TRUE(packer.release(small));
    EXPECT_EQ(packer.live_pages(), 0u);
}

TEST(AtlasPacker, APictureLargerThanAPageHasAPageOfItsOwnSizedToIt) {
    // One packer serves all three cases. The small pictures are not given back, so later cases
    // start with pages already open.
    AtlasPacker packer(64, 2);
    struct Case {
        int w, h;
    } cases[] = {{100, 10}, {10, 100}, {300, 200}};  // wider, taller, both
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const std::vector<AtlasSpot> spots = packer.place({{10, 10}, {c.w, c.h}, {12, 12}});
        const AtlasSpot& big = spots[1];
        EXPECT_NE(big.page, spots[0].page);
        EXPECT_EQ(spots[0].page, spots[2].page) << "the small ones that came with it share a page";
        // The page is the picture and a margin of 2 on both sides: 100 x 10 gives a page of 104 x
        // 14, past the usual 64.
        EXPECT_EQ(packer.page_width(big.page), c.w + 4);
        EXPECT_EQ(packer.page_height(big.page), c.h + 4);
        EXPECT_EQ(big.x, 2);
        EXPECT_EQ(big.y, 2);
        EXPECT_NE(packer.place({{10, 10}}).front().page, big.page) << "nothing else goes on its page";
        // True on the first release, since the large picture was alone on its page.
        EXPECT_TRUE(packer.release(big));
    }
}

TEST(AtlasPages, EachPictureIsSentWithItsEdgesDrawnOutIntoItsMargin) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr);
    {
        // The inner block ends the life of the pages before the renderer is destroyed below,
        // because their textures belong to that renderer.
        AtlasPages pages(renderer, true);
        // Two small pictures with every pixel of its own, sent together so that they share a page.
        std::vector<SDL_Surface*> pictures;
        for (const auto& [w, h] : {std::pair{3, 2}, std::pair{4, 5}}) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
            // Writes picture number, row and column into red, green and blue, so no two pixels are
            // alike, and one that is shifted or taken from the neighbour shows as a difference.
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] =
                        0xFF000000u | Uint32(pictures.size() + 1) << 16 | Uint32(y) << 8 | Uint32(x);
            pictures.push_back(s);
        }
        const std::vector<AtlasPages::Placed> placed = pages.put(pictures);
        ASSERT_EQ(placed.size(), 2u);
        ASSERT_TRUE(placed[0].page && placed[1].page);
        EXPECT_EQ(placed[0].page, placed[1].page);
        // The page copied as it is onto the target, to read it back.
        int pw = 0, ph = 0;
        SDL_QueryTexture(placed[0].page, nullptr, nullptr, &pw, &ph);
        // Without blending, the page's pixels replace what is on the target instead of being mixed
        // with it.
        SDL_SetTextureBlendMode(placed[0].page, SDL_BLENDMODE_NONE);
        // Drawn at the corner and at its own size, so a place on the page is the same place on the
        // target.
        const SDL_Rect whole{0, 0, pw, ph};
        SDL_RenderCopy(renderer, placed[0].page, nullptr, &whole);
        // SDL may keep draw calls queued; the flush carries them out before the target's memory is
        // read.
        SDL_RenderFlush(renderer);
        const int m = AtlasPages::kMargin;
        for (std::size_t i = 0; i < 2; ++i) {
            SCOPED_TRACE(testing::Message() << "picture " << i);
            const SDL_Surface* s = pictures[i];
            // Starts before the picture and ends past it, so the margin is checked on all four
            // sides, corners included.
            for (int y = -m; y < s->h + m; ++y)
                for (int x = -m; x < s->w + m; ++x) {
                    const Uint32 got =
                        static_cast<const Uint32*>(target->pixels)[(placed[i].spot.y + y) * target->pitch / 4 + placed[i].spot.x + x];
                    // Clamping names the nearest pixel of the picture: for the 3 x 2 one, x = -1
                    // stands for column 0 and y = 2 for row 1.
                    const Uint32 want =
                        static_cast<const Uint32*>(s->pixels)[std::clamp(y, 0, s->h - 1) * s->pitch / 4 + std::clamp(x, 0, s->w - 1)];
                    ASSERT_EQ(got, want) << "at " << x << "," << y;
                }
        }
        pages.release(placed[0]);
        // The second picture still lives on the shared page, so the page stays until that one is
        // released too.
        EXPECT_EQ(pages.pages(), 1u);
        pages.release(placed[1]);
        EXPECT_EQ(pages.pages(), 0u);
        // The surfaces stay the caller's after put(): they are compared above and freed here.
        for (SDL_Surface* s : pictures) SDL_FreeSurface(s);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// A 32 x 32 texture in four colours, a quadrant each, and a software renderer to copy it with.
class QuadPixels : public testing::Test {
protected:
    static constexpr int kOut = 160;
    // The order is that of the colours in SetUp: red top left, green top right, blue bottom left,
    // white bottom right. `kinds` is their number and sizes the arrays.
    enum Colour { red, green, blue, white, kinds };
    void SetUp() override {
        target_ = SDL_CreateRGBSurfaceWithFormat(0, kOut, kOut, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_NE(target_, nullptr);
        renderer_ = SDL_CreateSoftwareRenderer(target_);
        ASSERT_NE(renderer_, nullptr);
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_ARGB8888);
        const Uint32 colours[] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
        // The two tests make an index from 0 to 3: the lower half adds 2 and the right half adds
        // 1.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x] = colours[(y >= 16) * 2 + (x >= 16)];
        texture_ = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        ASSERT_NE(texture_, nullptr);
        // Nearest scaling mixes no colours where quadrants meet, so stretched copies keep the pure
        // colours that read() counts.
        SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
    }
    // Runs even when an ASSERT stops SetUp half way, hence the null checks. The texture goes
    // before its renderer, and the renderer before the surface it draws on.
    void TearDown() override {
        if (texture_) SDL_DestroyTexture(texture_);
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (target_) SDL_FreeSurface(target_);
    }

    // How many pixels of each colour show and where their middle is.
    struct Spread {
        // A colour that does not show keeps a count of 0 and a middle of 0, 0, so look at the
        // count before using the middle.
        std::array<int, kinds> count{};
        std::array<double, kinds> x{}, y{};
    };
    // Sorts the target's pixels by colour, adds up their places and divides by their number. For
    // the plain copy at 40, 30, sized 64 x 64, red fills columns 40 to 71: a count of 32 x 32 =
    // 1024 and a middle of x = 56.
    Spread read() {
        Spread s;
        for (int y = 0; y < kOut; ++y)
            for (int x = 0; x < kOut; ++x) {
                const Uint32 p = static_cast<const Uint32*>(target_->pixels)[y * target_->pitch / 4 + x];
                const int r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
                int k = -1;
                if (r > 200 && g > 200 && b > 200) {
                    k = white;
                } else if (r > 200 && g < 60 && b < 60) {
                    k = red;
                } else if (g > 200 && r < 60 && b < 60) {
                    k = green;
                } else if (b > 200 && r < 60 && g < 60) {
                    k = blue;
                }
                // The black background and any mixed edge pixel match no colour and are left out.
                if (k < 0) continue;
                ++s.count[static_cast<std::size_t>(k)];
                // The half makes it the centre of the pixel, not its left edge.
                s.x[static_cast<std::size_t>(k)] += x + 0.5;
                s.y[static_cast<std::size_t>(k)] += y + 0.5;
            }
        for (int k = 0; k < kinds; ++k)
            if (s.count[static_cast<std::size_t>(k)]) {
                s.x[static_cast<std::size_t>(k)] /= s.count[static_cast<std::size_t>(k)];
                s.y[static_cast<std::size_t>(k)] /= s.count[static_cast<std::size_t>(k)];
            }
        return s;
    }
    // Black is none of the four colours, so what is cleared adds nothing to a Spread.
    void clear() {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }

    SDL_Surface* target_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
};

TEST_F(QuadPixels, GeometryLandsWhereTheCopyLandsTurnedFlippedAndInPart) {
    struct Case {
        const char* name;
        // The pivot is counted from the corner of dst and may lie outside it. For "the right part,
        // turned" the whole picture would be 64 wide from x = 40, with its middle at 72; the part
        // starts at 80, so the pivot is at 72 - 80 = -8.
        QuadCopy q;
    } cases[] = {
        {"as it is", {{0, 0, 32, 32}, {40, 30, 64, 64}, 0, {32, 32}, SDL_FLIP_NONE}},
        {"stretched", {{0, 0, 32, 32}, {10, 20, 120, 50}, 0, {60, 25}, SDL_FLIP_NONE}},
        {"mirrored", {{0, 0, 32, 32}, {40, 30, 64, 64}, 0, {32, 32}, SDL_FLIP_HORIZONTAL}},
        {"upside down", {{0, 0, 32, 32}, {40, 30, 64, 64}, 0, {32, 32}, SDL_FLIP_VERTICAL}},
        {"both flips", {{0, 0, 32, 32}, {40, 30, 80, 64}, 0, {40, 32}, SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL}},
        {"turned about its middle", {{0, 0, 32, 32}, {40, 40, 64, 64}, 30, {32, 32}, SDL_FLIP_NONE}},
        {"a quarter turn about its corner", {{0, 0, 32, 32}, {80, 20, 60, 40}, 90, {0, 0}, SDL_FLIP_NONE}},
        {"turned back about a point off its middle, mirrored", {{0, 0, 32, 32}, {50, 50, 64, 48}, -45, {10, 40}, SDL_FLIP_HORIZONTAL}},
        // A partly filled picture: the part turns about the whole picture's middle, off the part.
        {"the top part", {{0, 0, 32, 12}, {40, 40, 64, 24}, 0, {32, 32}, SDL_FLIP_NONE}},
        {"the right part, turned", {{20, 0, 12, 32}, {80, 40, 24, 64}, 20, {-8, 32}, SDL_FLIP_NONE}},
        {"the bottom part, turned and upside down", {{0, 20, 32, 12}, {40, 60, 64, 24}, -70, {32, -8}, SDL_FLIP_VERTICAL}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clear();
        // SDL's own copy is the measure; the same numbers then go through add_quad on a cleared
        // target.
        SDL_RenderCopyExF(renderer_, texture_, &c.q.src, &c.q.dst, c.q.angle, &c.q.pivot, static_cast<SDL_RendererFlip>(c.q.flip));
        const Spread want = read();
        clear();
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;
        // The two 32s are the size of the texture, needed to turn src from pixels into the 0 to 1
        // that vertices use.
        add_quad(c.q, 32, 32, vertices);
        quad_indices(1, indices);
        ASSERT_EQ(SDL_RenderGeometry(renderer_, texture_, vertices.data(), 4, indices.data(), 6), 0) << SDL_GetError();
        const Spread got = read();
        // The software renderer turns a copy as a turned picture set down on whole pixels, and
        // geometry as triangles, so they agree to a pixel or two: a wrong sense of turn, pivot,
        // flip or part moves a quadrant by ten pixels or more.
        for (int k = 0; k < kinds; ++k) {
            SCOPED_TRACE(testing::Message() << "colour " << k);
            const std::size_t i = static_cast<std::size_t>(k);
            // Allows 16 pixels and a tenth: a quadrant of 1024 pixels may be off by 16 + 102 =
            // 118.
            EXPECT_NEAR(got.count[i], want.count[i], 16 + want.count[i] / 10);
            // A part may leave colours out: "the top part" shows red and green alone, and the
            // others have no middle to compare.
            if (!want.count[i]) continue;
            EXPECT_NEAR(got.x[i], want.x[i], 2.5);
            EXPECT_NEAR(got.y[i], want.y[i], 2.5);
        }
    }
}

TEST(QuadVertices, CopiesShareCornersInTwoTrianglesEachWithTheTintOnEveryCorner) {
    std::vector<SDL_Vertex> vertices;
    // In a 64 x 32 texture the part from 8, 4 to 24, 12 becomes 0.125 to 0.375 both ways: 8/64 and
    // 24/64 across, 4/32 and 12/32 down.
    add_quad({{8, 4, 16, 8}, {10, 20, 30, 40}, 0, {}, SDL_FLIP_NONE, {10, 20, 30, 40}}, 64, 32, vertices);
    add_quad({{0, 0, 64, 32}, {0, 0, 1, 1}, 0, {}, SDL_FLIP_HORIZONTAL}, 64, 32, vertices);
    // Four corners for each call: add_quad appends to the list, so one list can hold many copies.
    ASSERT_EQ(vertices.size(), 8u);
    // Unturned corners are exactly the copy's, with the part of the texture it shows.
    const float want[4][4] = {{10, 20, 0.125f, 0.125f}, {40, 20, 0.375f, 0.125f}, {40, 60, 0.375f, 0.375f}, {10, 60, 0.125f, 0.375f}};
    // Corners go round from the top left: top right, bottom right, bottom left. The index pattern
    // 0 1 2, 0 2 3 relies on that order.
    for (int i = 0; i < 4; ++i) {
        const SDL_Vertex& v = vertices[static_cast<std::size_t>(i)];
        EXPECT_EQ(v.position.x, want[i][0]);
        EXPECT_EQ(v.position.y, want[i][1]);
        EXPECT_EQ(v.tex_coord.x, want[i][2]);
        EXPECT_EQ(v.tex_coord.y, want[i][3]);
        EXPECT_EQ(v.color.r, 10);
        EXPECT_EQ(v.color.a, 40);
    }
    EXPECT_EQ(vertices[4].tex_coord.x, 1.0f) << "mirrored: the left corner shows the right edge";
    std::vector<int> indices;
    quad_indices(2, indices);
    EXPECT_EQ(indices, (std::vector<int>{0, 1, 2, 0, 2, 3, 4, 5, 6, 4, 6, 7}));
    // Asking for fewer quads leaves the list as it was, so a caller passes the index count it
    // needs rather than the size of the list.
    quad_indices(1, indices);
    EXPECT_EQ(indices.size(), 12u) << "indices made once serve fewer quads";
}

// Squares of three colours, with a white spot off their middle, and a long blue band, drawn by
// the painter on a small software picture, rasterised ahead as in the window.
class AtlasPainter : public testing::Test {
protected:
    void SetUp() override {
        const char* colours[] = {"#FF0000", "#00FF00", "#0000FF"};
        for (int i = 0; i < 3; ++i) {
            const std::string file = "square" + std::to_string(i) + ".svg";
            std::ofstream(dir_.path() / file)
                << R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"><rect width="100" height="100" fill=")" << colours[i]
                << R"("/><circle cx="30" cy="40" r="20" fill="#FFFFFF"/></svg>)";
            // A sprite's number is its place in this order: the squares are 0 to 2 and the band,
            // added after them, is 3. The tests use these numbers.
            sprites_.add({file, file, 100, 100});
        }
        std::ofstream(dir_.path() / "band.svg")
            << R"(<svg xmlns="http://www.w3.org/2000/svg" width="150" height="20"><rect width="150" height="20" fill="#0000FF"/>)"
            << R"(<circle cx="20" cy="10" r="8" fill="#FFFFFF"/></svg>)";
        sprites_.add({"band", "band.svg", 150, 20});
        std::filesystem::create_directories(dir_.path() / "font");
        // The assets are read from the test's own folder, so the font has to be copied there
        // before the canvas is made.
        std::filesystem::copy_file(std::filesystem::path(FROSTCUP_ASSETS_DIR) / "font" / "Quicksand.ttf",
                                   dir_.path() / "font" / "Quicksand.ttf");
        // At this size the scale is 0.2, so an item 300 wide is drawn 60 pixels wide.
        canvas_ = std::make_unique<PictureCanvas>(384, 216, sprites_, assets_, "font/Quicksand.ttf");
        ASSERT_TRUE(canvas_->ready());
        canvas_->painter().rasterise_ahead();
    }
    static engine::DrawItem square(int sprite, float x, float y, float size) {
        engine::DrawItem d;
        d.sprite = sprite;
        d.x = x;
        d.y = y;
        // Sets both sides alike; for the band the tests set the height afterwards.
        d.width = d.height = size;
        return d;
    }
    engine::DrawList frame(std::vector<engine::DrawItem> items, unsigned scene) {
        engine::DrawList l;
        l.background = {1, 1, 1, 1};
        l.items = std::move(items);
        // A changed number tells the painter that another scene has come, which is how the tests
        // let pictures of the old one go.
        l.scene_load = scene;
        return l;
    }
    // Goes row by row, so the same index in two results is the same pixel.
    std::vector<std::uint32_t> pixels() {
        std::vector<std::uint32_t> out;
        for (int y = 0; y < 216; ++y)
            for (int x = 0; x < 384; ++x) out.push_back(canvas_->pixel(x, y));
        return out;
    }
    PainterProbe probe() { return PainterProbe(canvas_->painter()); }

    test::TestFolder dir_{"atlas"};
    engine::FolderAssets assets_{dir_.path()};
    engine::SpriteCatalogue sprites_;
    // Declared last and so destroyed first, before the sprites, assets and folder it was built
    // from.
    std::unique_ptr<PictureCanvas> canvas_;
};

TEST_F(AtlasPainter, PicturesThatComeTogetherShareAPageALargeOneHasItsOwnAndPagesGoWithTheirScene) {
    // Two small squares and a band 2400 pixels long, wider than a page (mostly off the picture).
    engine::DrawItem band = square(3, 960, 540, 12000);
    // Keeps the shape of the drawing: 150 to 20 is 12000 to 1600.
    band.height = 1600;
    // The first frame waits for its pictures, which are laid out together.
    ASSERT_TRUE(canvas_->painter().draw(frame({square(0, 600, 540, 300), square(1, 1300, 540, 300), band}, 1)));
    const float scale = canvas_->painter().letterbox().scale;
    // The probe is asked with the same item and scale that were drawn.
    const PagePicture* red = probe().picture(square(0, 600, 540, 300), scale);
    const PagePicture* green = probe().picture(square(1, 1300, 540, 300), scale);
    const PagePicture* long_band = probe().picture(band, scale);
    ASSERT_TRUE(red && green && long_band);
    // 12000 x 0.2: the picture is made at its full drawn width, although most of it lies outside
    // the canvas.
    EXPECT_EQ(long_band->width, 2400);
    EXPECT_EQ(red->texture, green->texture);
    EXPECT_NE(red->texture, long_band->texture);
    EXPECT_EQ(probe().pages(), 2u);
    // The next scene needs only the green square: a few frames on, the band's page goes, the
    // shared page stays.
    for (int f = 0; f < 3; ++f) ASSERT_TRUE(canvas_->painter().draw(frame({square(1, 1300, 540, 300)}, 2)));
    EXPECT_EQ(probe().pages(), 1u);
    // The red square's picture is gone too; its page stays for the green one alone.
    EXPECT_EQ(canvas_->painter().cached_pictures(), 1u);
    for (int f = 0; f < 3; ++f) ASSERT_TRUE(canvas_->painter().draw(frame({}, 3)));
    EXPECT_EQ(probe().pages(), 0u) << "a page goes with its last picture";
}

TEST_F(AtlasPainter, CopiesSentAsGeometryShowWhatCopiesOneByOneShow) {
    // From two pages in turn, tinted, faded, mirrored, partly filled and with a text, in an order
    // where later items cover earlier ones.
    std::vector<engine::DrawItem> items = {square(0, 500, 500, 500), square(3, 960, 540, 12000), square(1, 700, 600, 400),
                                           square(0, 1200, 400, 300), square(1, 1400, 700, -350)};
    items[0].tint = {0.5f, 1, 1, 1};
    items[1].height = 1600;
    // Being see-through, the band lets the square below it show, so a changed drawing order would
    // change pixels.
    items[1].tint = {1, 1, 1, 0.3f};
    items[2].fill = 0.6f;
    items[2].fill_direction = engine::FillDirection::bottom_to_top;
    items[3].tint = {1, 1, 1, 0.7f};
    engine::DrawItem text;
    text.kind = engine::DrawItem::Kind::text;
    text.text = "Frost";
    text.font_size = 120;
    text.x = 900;
    text.y = 300;
    text.tint = {1, 1, 1, 1};
    items.push_back(text);
    const engine::DrawList list = frame(items, 1);
    ASSERT_TRUE(canvas_->painter().draw(list));
    ASSERT_EQ(probe().pages(), 3u) << "the squares together, the text, the band";
    // Read before the second draw, which goes to the same canvas.
    const std::vector<std::uint32_t> one_by_one = pixels();
    probe().batch_as_on_a_window();  // as on a window's renderer
    ASSERT_TRUE(canvas_->painter().draw(list));
    const std::vector<std::uint32_t> batched = pixels();
    int differ = 0;
    // A differing pixel adds 1, so the sum counts them over all 384 x 216.
    for (std::size_t i = 0; i < one_by_one.size(); ++i) differ += one_by_one[i] != batched[i];
    // No item here is given a turn, so the two ways must agree on each pixel, without the
    // allowance that the turned copies above need.
    EXPECT_EQ(differ, 0);
}

}  // namespace
}  // namespace fc::device
