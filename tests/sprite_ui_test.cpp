// Sprite and UI buttons, fill amounts, sprites chosen by name, and what a frame draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/device_api/draw_collector.h"
#include "engine/diagnostics/presentation_dump.h"
#include "engine/systems/audio_system.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Drives buttons with simulated pointer input and checks which messages arrive, then checks fill
// arithmetic, sprites chosen by name, the collected draw list and the state dump. Components in
// the scenes report by appending to this one list, which outlives each world, so the button
// fixture clears it in SetUp and tap() empties it around every press. The draw tests register
// their pictures first, load a scene from JSON, and compare positions and sizes in reference
// pixels with values worked out from the scene.
std::vector<std::string> heard;

// Turns each message it receives into a word in `heard`, so that a test can compare the order of
// calls as well as their number.
class Receiver : public Component {
public:
    void Down() { heard.push_back("down"); }
    void Up() { heard.push_back("up"); }
    void Click() { heard.push_back("click"); }
    void Other() { heard.push_back("other"); }
    void Pick(int n) { heard.push_back("pick " + std::to_string(n)); }
    // These strings are what a button's messages and its "operation" are matched against; a name
    // not listed here counts as a missing operation.
    static void describe(Table<Receiver>& t) {
        t.op("Down", &Receiver::Down)
            .op("Up", &Receiver::Up)
            .op("Click", &Receiver::Click)
            .op("Other", &Receiver::Other)
            .op("Pick", &Receiver::Pick);
    }
};

using Heard = std::vector<std::string>;

// Two buttons on a canvas, 200 px wide, at x 300 and x 700; "Receiver" hears their messages.
constexpr const char* kButtons = R"({"objects": [
    {"name": "Receiver", "components": [{"type": "Receiver"}]},
    {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
        {"name": "Lever", "position": [300, 300, 0], "components": [
            {"type": "Collider2D", "size": [200, 200]},
            {"type": "SpriteButton", "target": "Receiver", "message_down": "Down", "message_up": "Up", "message_click": "Click"}]},
        {"name": "Pick3", "position": [700, 300, 0], "components": [
            {"type": "Collider2D", "size": [200, 200]}, {"type": "Receiver"},
            {"type": "UIButton", "operation": "Pick", "argument": 3, "has_argument": true}]}]}]})";

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        heard.clear();
        // Scenes are checked as they are added, so the type has to be known before add_scene meets
        // it in the JSON.
        w.registry.add<Receiver>("Receiver");
    }
    void start(const std::string& scene) {
        w.add_scene("Buttons", scene);
        w.start();
        w.frames(1);
    }
    // Presses at `down`, moves to `up`, releases; returns what was heard and the scale seen while held.
    std::pair<Heard, float> tap(Object& button, Vec2 down, Vec2 up) {
        // Drops whatever an earlier step left, so the result belongs to this tap alone.
        heard.clear();
        w.input->pointer_down(down);
        // The press needs a frame of its own: the button reacts during the frame, and only then
        // can the held scale be read.
        w.frames(1);
        const float held = button.scale().x;
        w.input->pointer_move(up);
        w.input->pointer_up();
        w.frames(1);
        // std::exchange hands the words over and leaves the list empty for the next tap.
        return {std::exchange(heard, {}), held};
    }
    test::TestWorld w;
};

TEST_F(ButtonTest, SpriteButtonSendsItsMessagesToItsTarget) {
    struct Case {
        const char* what;
        Vec2 release_at;
        std::string click_message;  // set at run time when not empty
        bool enabled;
        Heard expected;
        float held_scale;
    };
    // Lever is centred on (300, 300) and 200 wide and high, so it covers 200 to 400 on both axes:
    // (320, 310) is still over it, (1500, 900) is not. A release outside still sends "up", as the
    // button was held, but no click.
    const Case cases[] = {
        {"press and release over it", {320, 310}, "", true, {"down", "up", "click"}, 0.9f},
        {"released beside it: no click", {1500, 900}, "", true, {"down", "up"}, 0.9f},
        {"message changed at run time", {300, 300}, "Other", true, {"down", "up", "other"}, 0.9f},
        {"switched off: nothing at all", {300, 300}, "", false, {}, 1.0f},
    };
    start(kButtons);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& lever = w.object("Lever");
        auto& button = lever.need<SpriteButton>();
        // The rows share one scene, so the message is set back to "Click" explicitly; otherwise
        // "Other" from the third row would remain for the fourth. `enabled` is set in each row for
        // the same reason.
        button.set_message(c.click_message.empty() ? "Click" : c.click_message);
        button.enabled = c.enabled;
        auto [got, held] = tap(lever, {300, 300}, c.release_at);
        EXPECT_EQ(got, c.expected);
        EXPECT_FLOAT_EQ(held, c.held_scale);
        EXPECT_FLOAT_EQ(lever.scale().x, 1.0f) << "the press-in comes back on release";
    }
    EXPECT_EQ(w.errors(), 0);
}

TEST_F(ButtonTest, ButtonSwitchedOffWhileHeldSendsNoReleaseAndRestoresItsScale) {
    start(kButtons);
    Object& lever = w.object("Lever");
    w.input->pointer_down({300, 300});
    w.frames(1);
    // Switched off between press and release: the button has already sent "down" and shrunk, so it
    // has to undo the scale without sending "up".
    lever.need<SpriteButton>().enabled = false;
    w.input->pointer_up();
    w.frames(1);
    EXPECT_EQ(heard, Heard{"down"});
    EXPECT_FLOAT_EQ(lever.scale().x, 1.0f);
}

TEST_F(ButtonTest, UIButtonSendsItsOperationWithItsArgumentToItsOwnObject) {
    start(kButtons);
    // This button names no target, so the message goes to the Receiver on the same object. Both
    // receivers write to the same list, but only Pick writes a number.
    Object& pick = w.object("Pick3");
    EXPECT_EQ(tap(pick, {700, 300}, {710, 290}).first, Heard{"pick 3"});
    // Pick3 covers x 600 to 800 and y 200 to 400, so (710, 290) above counts as a click and (100,
    // 900) does not.
    EXPECT_EQ(tap(pick, {700, 300}, {100, 900}).first, Heard{}) << "no click when released elsewhere";
    pick.need<UIButton>().enabled = false;
    EXPECT_EQ(tap(pick, {700, 300}, {700, 300}).first, Heard{});
}

TEST_F(ButtonTest, MessageToAMissingOperationIsLoggedNotFatal) {
    start(kButtons);
    w.object("Lever").need<SpriteButton>().set_message("Nowhere");
    // Only the click message was replaced, so the other two still arrive, and the one failed send
    // accounts for the one error.
    EXPECT_EQ(tap(w.object("Lever"), {300, 300}, {300, 300}).first, (Heard{"down", "up"}));
    EXPECT_EQ(w.errors(), 1);
}

TEST(UIImageTest, FillIsClampedToZeroToOne) {
    // NaN needs its own care: it compares false with both limits, so a plain std::clamp would pass
    // it through.
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0, 0}, {0.25f, 0.25f}, {1, 1}, {1.7f, 1}, {NAN, 0}};
    UIImage image;
    for (auto [set, shown] : cases) {
        image.set_fill(set);
        EXPECT_FLOAT_EQ(image.fill(), shown) << "set " << set;
    }
}

TEST(UIImageTest, TheFillRunsOverItsRangeOfThePicture) {
    // {fill, range from, range to, part drawn}: a glass's inside from its foot to its rim.
    const float cases[][4] = {{0, 0.3f, 0.8f, 0.3f}, {0.5f, 0.3f, 0.8f, 0.55f}, {1, 0.3f, 0.8f, 0.8f}, {1.4f, 0.3f, 0.8f, 0.8f},
                              {0.5f, 0, 1, 0.5f},    {1, 0.5f, 3, 1},           {0.5f, NAN, 1, 0}};
    UIImage image;
    for (auto [fill, from, to, drawn] : cases) {
        image.set_fill(fill);
        image.fill_range = {from, to};
        // The part drawn is from + fill * (to - from), kept within 0 to 1: half of 0.3 to 0.8 is
        // 0.3 + 0.5 * 0.5 = 0.55. A range ending at 3 draws no more than the whole picture, and a
        // NaN bound draws nothing.
        EXPECT_FLOAT_EQ(image.shown_part(), drawn) << fill << " over " << from << ".." << to;
        // The range affects only what is drawn: reading the fill back gives the amount set,
        // clamped, so 1.4 reads as 1 whatever the range.
        EXPECT_FLOAT_EQ(image.fill(), std::min(fill, 1.0f)) << "the amount itself is kept";
    }
}

// Pictures: "wide" is 216 x 108 natural pixels, "tall" 100 x 300.
class DrawTest : public ::testing::Test {
protected:
    // Pictures must be registered before a scene is added, because a scene naming an unknown
    // sprite is refused.
    void SetUp() override {
        wide = w.sprites.add({"wide", "", 216, 108});
        tall = w.sprites.add({"tall", "", 100, 300});
        w.sprites.add({"handle", "", 50, 50});
        w.sprites.add({"handle1", "", 50, 50});
    }
    // Builds a fresh list from the world as it is now; a list taken earlier does not follow later
    // changes.
    engine::DrawList draw() { return engine::collect_draw_list(*w.world, w.sprites); }
    test::TestWorld w;
    int wide = -1, tall = -1;
};

TEST_F(DrawTest, WorldBelowCanvasThenByOrderThenTreeOrder) {
    w.add_scene("Draw", R"({"objects": [
        {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "OnCanvas", "position": [100, 200, 0], "components": [
                {"type": "UIImage", "sprite": "tall", "order": -10, "fill": 0.5, "fill_range": [0.1, 0.7], "fill_direction": "bottom_to_top"}]},
            {"name": "Label", "position": [960, 900, 0], "components": [{"type": "Text", "text": "Yum", "order": -20}]}]},
        {"name": "Front", "position": [1, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "wide", "order": 5}]},
        {"name": "Back", "position": [0, 1, 0], "scale": [2, 1, 1], "components": [{"type": "SpriteRenderer", "sprite": "wide"}]},
        {"name": "Hidden", "active": false, "components": [{"type": "SpriteRenderer", "sprite": "wide", "order": 99}]},
        {"name": "BackLater", "rotation": [0, 0, 30], "components": [{"type": "SpriteRenderer", "sprite": "tall", "flip_x": true, "size": [1, 2]}]}]})");
    w.start();
    auto list = draw();
    // Six objects carry something to draw, and the inactive one is left out.
    ASSERT_EQ(list.items.size(), 5u);
    // Back to front: world order 0 in tree order, world order 5, then the canvas by its orders.
    const auto& back = list.items[0];
    EXPECT_EQ(back.sprite, wide);
    // Camera size 5 is half the view's height, so 10 units fill 1080 reference pixels and one unit
    // is 108. World (0, 0) is the screen centre (960, 540), and y grows upwards, so Back at y 1
    // lands on 648.
    EXPECT_FLOAT_EQ(back.x, 960);
    EXPECT_FLOAT_EQ(back.y, 540 + 108);
    EXPECT_FLOAT_EQ(back.width, 432) << "natural size, scaled 2 on x";
    EXPECT_FLOAT_EQ(back.height, 108);
    const auto& later = list.items[1];
    EXPECT_EQ(later.sprite, tall);
    // The given size of 1 by 2 units replaces the picture's natural 100 x 300, giving 108 by 216;
    // the flip is carried as a negative width, so code that needs the plain size must take the
    // absolute value.
    EXPECT_FLOAT_EQ(later.width, -108) << "a given size of 1 unit, flipped";
    EXPECT_FLOAT_EQ(later.height, 216);
    EXPECT_FLOAT_EQ(later.rotation, 30);
    EXPECT_FLOAT_EQ(list.items[2].x, 960 + 108) << "world x 1";
    // Label comes before the image because -20 is below -10, yet both follow the world's order 5:
    // orders are compared only within one space.
    EXPECT_EQ(list.items[3].kind, engine::DrawItem::Kind::text);
    EXPECT_EQ(list.items[3].text, "Yum");
    const auto& image = list.items[4];
    EXPECT_FLOAT_EQ(image.x, 100);
    EXPECT_FLOAT_EQ(image.height, 300) << "1 canvas unit is 1 reference pixel";
    // The list carries the part to draw, not the raw fill: 0.1 + 0.5 * 0.6 = 0.4.
    EXPECT_FLOAT_EQ(image.fill, 0.4f) << "half of the range 0.1 to 0.7";
    EXPECT_EQ(image.fill_direction, engine::FillDirection::bottom_to_top);

    // Setting an order from code moves a renderer to the front of its space only.
    set_drawing_order(w.object("Back"), 6);
    // Assigning the new list ends the life of the old items, so `back`, `later` and `image` must
    // not be used from here on.
    list = draw();
    // Back, at x 960, now has order 6 and has passed Front with order 5, so it is the last of the
    // three world items.
    EXPECT_EQ(list.items[2].x, 960);
    EXPECT_EQ(list.items[4].sprite, tall) << "still below nothing on the canvas";
    // The camera has no renderer to order, which is a fault and not a silent no-op.
    EXPECT_THROW(set_drawing_order(w.object("Camera"), 1), Fault);
}

TEST_F(DrawTest, SpriteChosenByNameFromItsCollection) {
    w.add_scene("Lever", R"({"objects": [{"name": "Liver1", "components": [
        {"type": "SpriteRenderer", "sprite": "handle", "collection": ["handle", "handle1"]}]}]})");
    w.start();
    auto& r = w.object("Liver1").need<SpriteRenderer>();
    r.set_sprite_by_name("handle1");
    EXPECT_EQ(r.sprite.name, "handle1");
    // Name and id have to change together: the name is what game code compares, the id is what
    // gets drawn.
    EXPECT_EQ(r.sprite.id, *w.sprites.find("handle1"));
    EXPECT_THROW(r.set_sprite_by_name("handle2"), Fault);
    EXPECT_THROW(r.set_sprite_by_name("Handle"), Fault) << "names match letter for letter";
    // The lookup has to succeed before anything is assigned, so a failed call leaves the old
    // sprite whole.
    EXPECT_EQ(r.sprite.name, "handle1") << "an unknown name changes nothing";
}

// Says so when it is created or enabled: a scene built only to see its pictures must not be.
class Noisy : public Component {
public:
    // Writes to the same list as Receiver, so an empty list shows that neither callback ran.
    void created() override { heard.push_back("created"); }
    void on_enabled() override { heard.push_back("enabled"); }
    static void describe(Table<Noisy>&) {}
};

// Every picture a scene could show, as its file has it, with nothing of it run: what is hidden,
// inactive, in a collection or in a template too, each picture and size once; a panel that opens
// by growing from nothing at its full size.
TEST_F(DrawTest, EveryPictureASceneCouldShowComesFromItsFileWithoutRunningIt) {
    w.registry.add<Noisy>("Noisy");
    w.add_scene("Menu", R"({"objects": [{"name": "Noisy", "components": [{"type": "Noisy"}]}]})");
    w.add_scene("Step", R"({"objects": [
        {"name": "Camera", "position": [0, 0, -10], "components": [{"type": "Camera", "size": 5}, {"type": "Noisy"}]},
        {"name": "Lever", "scale": [2, 2, 1], "components": [
            {"type": "SpriteRenderer", "sprite": "handle", "collection": ["handle", "handle1"]}]},
        {"name": "Twin", "scale": [2, 2, 1], "components": [{"type": "SpriteRenderer", "sprite": "handle"}]},
        {"name": "Canvas", "components": [{"type": "Canvas"}], "children": [
            {"name": "Panel", "active": false, "scale": [0, 0, 1], "children": [
                {"name": "Flavour", "components": [{"type": "UIImage", "sprite": "tall", "size": [50, 150], "visible": false}]}]}]}],
        "templates": [{"name": "Fruit", "components": [{"type": "SpriteRenderer", "sprite": "wide"}]},
                      {"name": "OnCanvas", "scale": [100, 100, 1], "components": [{"type": "SpriteRenderer", "sprite": "handle1"}]}]})");
    w.start();  // the menu
    // The menu's own Noisy has reported by now; clearing makes any later word come from the
    // unstarted world.
    heard.clear();
    // A second world over the same registry, scenes and services, filled from the "Step" scene but
    // never started.
    engine::World unstarted(w.registry, w.scenes, w.services);
    unstarted.build_unstarted(w.scenes.index_of("Step"));
    const engine::DrawList list = engine::collect_every_picture(unstarted, w.sprites);
    EXPECT_TRUE(heard.empty()) << heard.front();
    struct Seen {
        std::string sprite;
        float width, height;
    };
    std::vector<Seen> seen;
    // The width is made positive because a flipped picture has a negative one.
    for (const auto& item : list.items) seen.push_back({w.sprites.info(item.sprite).name, std::abs(item.width), item.height});
    // The template far larger than the screen where its file puts it: at its natural size (handle1, 50).
    const std::vector<Seen> expected = {
        {"handle", 100, 100}, {"handle1", 100, 100}, {"wide", 216, 108}, {"tall", 50, 150}, {"handle1", 50, 50}};
    // Lever and Twin both show handle at 50 * 2 = 100 and share one entry. Lever's collection adds
    // handle1 at 100, Fruit gives wide, and Flavour gives tall at its set size although its panel
    // is inactive and scaled to 0. The OnCanvas template would be 50 * 100 = 5000 pixels wide, so
    // it falls back to 50.
    ASSERT_EQ(seen.size(), expected.size());
    for (const Seen& e : expected) {
        SCOPED_TRACE(e.sprite + " " + std::to_string(e.width));
        // Each expected picture is searched for, so the test does not depend on the order of the
        // list. With equal counts and no two expected entries alike, finding them all also rules
        // out extras.
        EXPECT_NE(std::find_if(seen.begin(), seen.end(),
                               [&](const Seen& s) { return s.sprite == e.sprite && s.width == e.width && s.height == e.height; }),
                  seen.end());
    }
    for (const auto& item : list.items) EXPECT_EQ(item.tint.a, 1) << "whatever its tint, it is made to show";
    EXPECT_EQ(w.world->current_name(), "Menu") << "the world playing is left alone";
    EXPECT_TRUE(w.world->find("Noisy"));
}

// A collection may name our pictures after the names the game code switches by.
TEST_F(DrawTest, CollectionEntriesGivePicturesNamesOfTheirOwn) {
    w.add_scene("Lever", R"({"objects": [{"name": "Liver1", "components": [
        {"type": "SpriteRenderer", "collection": [{"name": "handle", "sprite": "wide"}, {"name": "handle1", "sprite": "tall"}, "handle"]}]}]})");
    w.start();
    auto& r = w.object("Liver1").need<SpriteRenderer>();
    r.set_sprite_by_name("handle1");
    EXPECT_EQ(r.sprite.name, "handle1");
    // The entry's name and its picture differ: the sprite answers to "handle1" but draws "tall",
    // even though a picture called handle1 exists.
    EXPECT_EQ(r.sprite.id, *w.sprites.find("tall"));
    r.set_sprite_by_name("handle");
    // The plain string "handle" at the end of the collection would mean the picture of that name,
    // but the earlier entry has already claimed it.
    EXPECT_EQ(r.sprite.id, *w.sprites.find("wide")) << "the first entry of a name wins";

    const std::vector<std::pair<std::string, std::string>> bad = {
        {R"([{"name": "handle"}])", "field \"collection\": a sprite entry needs a \"name\" and a \"sprite\""},
        {R"([{"name": "handle", "sprite": "nope"}])", "field \"collection\": unknown sprite \"nope\""},
        {R"([{"name": "handle", "sprite": "wide", "size": 2}])", "unknown key \"size\" in a sprite entry"},
    };
    for (auto& [list, expected] : bad) {
        // Stays as it is if add_scene accepts the bad list, so the checks below then fail with a
        // readable text.
        std::string error = "no error";
        try {
            w.add_scene("Bad", R"({"objects": [{"name": "L", "components": [{"type": "SpriteRenderer", "collection": )" + list + "}]}]}");
        } catch (const engine::SceneError& e) {
            error = e.what();
        }
        // The message has to lead to the spot: scene file, object and component first, then the
        // field and the reason.
        EXPECT_NE(error.find("Bad.json: object \"L\": component \"SpriteRenderer\": "), std::string::npos) << error;
        EXPECT_NE(error.find(expected), std::string::npos) << error;
    }
}

TEST_F(DrawTest, DumpShowsPicturesOrdersFillsButtonsAndTexts) {
    w.add_scene("Dump", R"({"objects": [
        {"name": "Pic", "components": [{"type": "SpriteRenderer", "sprite": "wide", "order": 4},
                                       {"type": "Collider2D"}, {"type": "SpriteButton", "enabled": false}]},
        {"name": "Bar", "components": [{"type": "UIImage", "sprite": "tall", "fill": 0.5}, {"type": "UIButton"}]},
        {"name": "Words", "components": [{"type": "Text", "text": "Hi", "order": 2}]}]})");
    w.start();
    // The dump's "volume" is read from the audio system, so one is needed even though nothing is
    // played.
    engine::AudioSystem audio(*w.world);
    engine::StateDump dump;
    engine::add_presentation_parts(dump, audio);
    auto d = dump.dump(*w.world);
    auto at = [&](const std::string& path) { return engine::value_at(d, path, ""); };
    EXPECT_EQ(at("object.Pic.sprite"), "wide");
    EXPECT_EQ(at("object.Pic.order"), 4);
    // "button" shows whether the button is enabled, not merely present: Pic's is switched off in
    // the scene, while Bar's says nothing and is on by default.
    EXPECT_EQ(at("object.Pic.button"), false);
    EXPECT_EQ(at("object.Bar.fill"), 0.5);
    EXPECT_EQ(at("object.Bar.button"), true);
    EXPECT_EQ(at("object.Words.text"), "Hi");
    EXPECT_EQ(at("object.Words.order"), 2);
    EXPECT_EQ(at("volume"), 1.0);
}

}  // namespace
}  // namespace fc
