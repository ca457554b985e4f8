// The decoration items: dragging inside the glass's box, the three notifications, fruits
// dropped at random spots of the glass, the one sticker, and the holder that carries the
// sticker on to the drink and no further.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/game_manager.h"
#include "platform/input.h"
#include "platform/sprite.h"
#include "platform/ui.h"
#include "steps/drag.h"
#include "steps/filled_drink.h"
#include "world_fixture.h"

namespace fc {
namespace {

// ---- dragging ------------------------------------------------------------------------------

class DragTest : public ::testing::Test {
protected:
    // The two objects differ in their tag: Fruit has "Move_Fruits" and is held to the glass's box,
    // Ball has none and is free. Both start at depth 0.5, so a change of z can be seen.
    void SetUp() override {
        w.add_scene("One", R"({"objects": [
            {"name": "Main Camera", "components": [{"type": "Camera", "size": 5}]},
            {"name": "Fruit", "tag": "Move_Fruits", "position": [0.2, -1, 0.5],
             "components": [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "Drag"}]},
            {"name": "Ball", "position": [-4, 2, 0.5], "components": [{"type": "BoxCollider", "size": [1, 1, 1]}, {"type": "Drag"}]}]})");
        w.start();
        w.frames(1);
    }
    Vec2 screen(Vec3 world) const { return w.input->world_to_screen(world); }
    // Presses `grab` (a world point on the object), moves the pointer to `to` and lets go.
    void drag(Vec3 grab, Vec3 to) {
        // Each input step gets a frame of its own, so the press, the move and the release are
        // handled one after another.
        w.input->pointer_down(screen(grab));
        w.frames(1);
        w.input->pointer_move(screen(to));
        w.frames(1);
        w.input->pointer_up();
        w.frames(1);
    }
    static void expect_at(const Object& o, Vec3 want) {
        EXPECT_NEAR(o.position().x, want.x, 1e-4) << o.name();
        EXPECT_NEAR(o.position().y, want.y, 1e-4) << o.name();
        EXPECT_NEAR(o.position().z, want.z, 1e-4) << o.name();
    }
    test::TestWorld w;
};

TEST_F(DragTest, AFruitStaysInsideTheGlassBoxBoundsIncluded) {
    struct Case {
        Vec3 to;  // where the pointer ends, grabbing the fruit at its centre
        Vec3 ends;
    };
    // The cases pin the box to x from -0.76 to 0.63 and y from -3.44 to 0.6735923. A pointer at
    // (2, 1) passes both upper bounds, so both coordinates are pulled back, and any correction
    // also sets z to 0.
    const std::vector<Case> cases = {
        {{2, 1, 0}, {0.63f, 0.6735923f, 0}},  // beyond two sides: both corrections
        {{0, -5, 0}, {0, -3.44f, 0}},        {{-3, -0.5f, 0}, {-0.76f, -0.5f, 0}},
        {{0.63f, -1, 0}, {0.63f, -1, 0}},   // exactly on a bound counts as outside: z goes to 0
        {{0.1f, -2, 0}, {0.1f, -2, 0.5f}},  // strictly inside: keeps its depth
    };
    for (const Case& c : cases) {
        Object& fruit = w.object("Fruit");
        // The case before may have left the fruit on a bound with z at 0. Without this reset the
        // next grab could miss its centre, and the last case could not show that depth 0.5 is
        // kept.
        fruit.set_position({0.2f, -1, 0.5f});
        drag({0.2f, -1, 0}, c.to);
        expect_at(fruit, c.ends);
    }
}

TEST_F(DragTest, TheObjectKeepsWhereItWasGrabbedAndAnUntaggedOneGoesAnywhere) {
    Object& ball = w.object("Ball");
    // Grabbed 0.3 to the right of its centre: it ends 0.3 to the left of the pointer.
    drag({-3.7f, 2, 0}, {6.3f, 4, 0});
    // x = 6 is far beyond the glass's bound of 0.63, which an object without the tag does not
    // obey; its depth stays as well.
    expect_at(ball, {6, 4, 0.5f});
}

TEST_F(DragTest, DownComesFirstMovesSeeThePositionBeforeTheBoxAndUpComesLast) {
    auto& d = w.object("Fruit").need<Drag>();
    std::vector<std::string> heard;
    // Gets one entry for each entry of heard, so the two lists can be compared place by place.
    std::vector<bool> cursor;
    std::vector<float> seen_x;
    d.ActionDownEvent.subscribe([&] {
        heard.push_back("down");
        cursor.push_back(input::cursor_visible());
    });
    // Only this subscription's handle is kept, because it is the only one removed later.
    const auto move = d.ActionMoveEvent.subscribe([&] {
        heard.push_back("move");
        cursor.push_back(input::cursor_visible());
        seen_x.push_back(w.object("Fruit").position().x);
    });
    d.ActionUpEvent.subscribe([&] {
        heard.push_back("up");
        cursor.push_back(input::cursor_visible());
    });

    w.input->pointer_down(screen({0.2f, -1, 0}));
    w.frames(1);
    w.input->pointer_move(screen({3, -1, 0}));
    w.frames(2);  // still held: a drag step every frame
    w.input->pointer_up();
    w.frames(1);

    // One down, at least two moves and one up. The exact number of moves is left open, so an extra
    // drag step in the frame of the press does not fail the test.
    ASSERT_GE(heard.size(), 4u);
    EXPECT_EQ(heard.front(), "down");
    EXPECT_EQ(heard.back(), "up");
    // Stops before the last entry, which is the up.
    for (std::size_t i = 1; i + 1 < heard.size(); ++i) EXPECT_EQ(heard[i], "move");
    // Hidden from the press through every move; shown again before the up is raised.
    std::vector<bool> want(heard.size(), false);
    want.back() = true;
    EXPECT_EQ(cursor, want);
    EXPECT_NEAR(seen_x.back(), 3, 1e-4);  // the listener saw it outside; it rests on the bound
    // The listener saw x = 3, then the box brought it back to 0.63: the move event is raised
    // before the correction.
    EXPECT_NEAR(w.object("Fruit").position().x, 0.63f, 1e-4);

    // Unsubscribed, the move listener hears nothing more; the others still do.
    d.ActionMoveEvent.unsubscribe(move);
    // A handle that was never given out must be ignored and must not disturb the listeners that
    // remain.
    d.ActionMoveEvent.unsubscribe(12345);
    heard.clear();
    // The grab starts at 0.63 because the drag before left the fruit resting on that bound.
    drag({0.63f, -1, 0}, {0, -1, 0});
    EXPECT_EQ(heard, (std::vector<std::string>{"down", "up"}));
}

TEST_F(DragTest, WithoutListenersNothingIsRaisedAndBetweenPressesNothingMoves) {
    Object& ball = w.object("Ball");
    // Moves the pointer with no press before it, so nothing is held and the ball must stay.
    w.input->pointer_move(screen({5, 5, 0}));
    w.frames(3);
    expect_at(ball, {-4, 2, 0.5f});
    drag({-4, 2, 0}, {-5, 1, 0});
    expect_at(ball, {-5, 1, 0.5f});
    EXPECT_EQ(w.errors(), 0);
}

// ---- the choices ---------------------------------------------------------------------------

const char* kChoiceScene = R"({"objects": [
    {"name": "Main Camera", "components": [{"type": "Camera", "size": 5}]},
    {"name": "Logic", "components": [
      {"type": "Creat_fruit", "Panel1": "Fruit_Panel", "fruit": "Fruit", "Fruits": ["decor_fruit_1", "decor_fruit_2", "decor_fruit_3"]},
      {"type": "create_sticker", "Panel1": "Sticker_Panel", "sticker": "Change_Sticker", "stickers": ["decor_sticker_1", "decor_sticker_2", "decor_sticker_3", "decor_sticker_4"]}]},
    {"name": "btn1", "components": [{"type": "SpriteButton", "enabled": false}]},
    {"name": "btn2", "components": [{"type": "SpriteButton", "enabled": false}]},
    {"name": "btn3", "components": [{"type": "SpriteButton", "enabled": false}]},
    {"name": "Fruit_Panel"},
    {"name": "Sticker_Panel"},
    {"name": "Glass1", "position": [-0.07, 0, 0], "scale": [0.009259, 0.009259, 1]},
    {"name": "Canvas2", "components": [{"type": "Glass_Controller"}]},
    {"name": "Change_Sticker", "active": false, "position": [-0.07, -2.3, 0], "components": [{"type": "UIImage", "size": [1.3, 1.3]}]}],
  "templates": [
    {"name": "Fruit", "tag": "Move_Fruits", "components": [{"type": "UIImage", "sprite": "decor_fruit_1", "size": [120, 120]}, {"type": "BoxCollider", "size": [120, 120, 1]}, {"type": "Drag"}]}]})";

class ChoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The pictures are registered before the scene that names them is added. Fruit 4 has a
        // picture too, but the scene's Fruits list stops at three.
        for (int n = 1; n <= 4; ++n) {
            w.sprites.add({"decor_fruit_" + std::to_string(n), "", 160, 160});
            w.sprites.add({"decor_sticker_" + std::to_string(n), "", 200, 200});
        }
        w.add_scene("One", kChoiceScene);
        w.start();
        w.frames(1);
    }
    // All three buttons start disabled in the scene, so true here means that a pick has enabled
    // them.
    bool buttons_on() {
        for (const char* b : {"btn1", "btn2", "btn3"})
            if (!w.object(b).need<SpriteButton>().enabled) return false;
        return true;
    }
    // Counts hidden objects too unless active_only is set. That matters where a leftover could be
    // inactive but still in the tree.
    int count(const std::string& name, bool active_only = false) {
        int n = 0;
        w.world->for_each_in_tree_order([&](Object& o) { n += o.name() == name && (o.active() || !active_only); });
        return n;
    }
    test::TestWorld w;
};

TEST_F(ChoiceTest, EachFruitPickDropsOneMoreFruitIntoTheGlass) {
    Object& panel = w.object("Fruit_Panel");
    // Picks count from 1, so 2 takes the second entry, decor_fruit_2.
    w.object("Logic").send("Fruit_Create", 2);
    EXPECT_FALSE(panel.active_self());
    EXPECT_TRUE(buttons_on());
    // The first pick closed the panel. It is opened again so that the check at the end shows the
    // second pick closing it too.
    panel.set_active(true);
    w.object("Logic").send("Fruit_Create", 3);
    w.frames(1);
    Object& glass = w.object("Glass1");
    // Fruits add up: the second pick adds a child after the first and does not replace it.
    ASSERT_EQ(glass.child_count(), 2);
    EXPECT_EQ(glass.child(0)->need<UIImage>().sprite.name, "decor_fruit_2");
    EXPECT_EQ(glass.child(1)->need<UIImage>().sprite.name, "decor_fruit_3");
    EXPECT_EQ(glass.child(1)->tag(), "Move_Fruits");
    EXPECT_EQ(GameManager::Instance().Fruits_Sel, 3);
    EXPECT_FALSE(panel.active_self());
}

TEST_F(ChoiceTest, AFruitLandsAtOnceAtARandomSpotOfTheGlassFromTheSeededGenerator) {
    auto spots = [&](unsigned seed) {
        // Seeding again restarts the generator, so a later call with the same seed repeats the
        // same draws.
        w.services.seed(seed);
        std::vector<Vec3> out;
        // Fruits from an earlier call stay in the glass. The second call starts at child 40 and so
        // reads only its own 40.
        const int before = w.object("Glass1").child_count();
        for (int i = 0; i < 40; ++i) w.object("Logic").send("Fruit_Create", 1);
        w.frames(1);  // the 0.001 s move is over within the frame
        Object& glass = w.object("Glass1");
        for (int i = before; i < glass.child_count(); ++i) out.push_back(glass.child(i)->local_position());
        return out;
    };
    const auto first = spots(7);
    ASSERT_EQ(first.size(), 40u);
    float low_x = 1e9f, high_x = -1e9f;
    for (const Vec3& p : first) {
        // These are the glass's local units. At its scale of 0.009259 the 105 units from -49 to 56
        // are about 0.97 world units across.
        EXPECT_GE(p.x, -49.0f);
        EXPECT_LE(p.x, 56.0f);
        EXPECT_GE(p.y, -362.0f);
        EXPECT_LE(p.y, -43.0f);
        low_x = std::min(low_x, p.x);
        high_x = std::max(high_x, p.x);
    }
    // Being in range is not enough, since 40 fruits on one spot would pass the checks above; this
    // asks that they cover more than 30 of the 105 units.
    EXPECT_GT(high_x - low_x, 30.0f);  // spread over the glass, not one spot
    const auto again = spots(7);
    for (std::size_t i = 0; i < first.size(); ++i) {
        // Compared exactly, with no tolerance: the same seed and the same number of draws must
        // give the very same floats.
        EXPECT_EQ(again[i].x, first[i].x);
        EXPECT_EQ(again[i].y, first[i].y);
    }
}

TEST_F(ChoiceTest, AFruitWithABadNumberStaysOutOfTheGlassAndThePanelStaysOpen) {
    // The scene lists three fruits, so 9 has no entry. The checks below show how far the pick
    // gets: the number is recorded and a fruit exists, but it keeps its first picture, never joins
    // the glass, and the panel and buttons stay as they were.
    w.object("Logic").send("Fruit_Create", 9);
    EXPECT_EQ(GameManager::Instance().Fruits_Sel, 9);
    EXPECT_EQ(count("Fruit"), 1);
    EXPECT_EQ(w.object("Glass1").child_count(), 0);
    EXPECT_EQ(w.object("Fruit").need<UIImage>().sprite.name, "decor_fruit_1");
    EXPECT_TRUE(w.object("Fruit_Panel").active_self());
    EXPECT_FALSE(buttons_on());
    EXPECT_EQ(w.errors(), 1);
}

TEST_F(ChoiceTest, OneStickerRidesOnTheHolderShowingTheLastPick) {
    Object& panel = w.object("Sticker_Panel");
    w.object("Logic").send("sticker_Create", 1);
    panel.set_active(true);
    // The second pick must change the picture of the sticker already there; a new sticker for each
    // pick would make the count below 2.
    w.object("Logic").send("sticker_Create", 4);
    Object& sticker = w.object("Change_Sticker");
    EXPECT_EQ(count("Change_Sticker"), 1);
    EXPECT_TRUE(sticker.active());
    EXPECT_EQ(sticker.need<UIImage>().sprite.name, "decor_sticker_4");
    EXPECT_EQ(sticker.parent().get(), &w.object("Canvas2"));
    // The sticker keeps its height in the world, -2.3 as in the scene, now that the holder is its
    // parent.
    EXPECT_NEAR(sticker.position().y, -2.3f, 1e-4);
    EXPECT_EQ(GameManager::Instance().Sticker_Sel, 4);
    EXPECT_FALSE(panel.active_self());
    EXPECT_TRUE(buttons_on());
}

// ---- the holder that carries the sticker ---------------------------------------------------

// Build indices as in the game: 0 the menu, 1 the step before, 2 the decoration, 3 the drink.
class HolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string camera = R"({"name": "Main Camera", "components": [{"type": "Camera"}]})";
        w.add_scene("Menu", R"({"objects": [)" + camera + "]}");
        w.add_scene("Before", R"({"objects": [)" + camera + "]}");
        w.add_scene("Decor", R"({"objects": [)" + camera + R"(,
            {"name": "Canvas2", "components": [{"type": "Glass_Controller"}], "children": [{"name": "Old_Sticker"}]}]})");
        w.add_scene("Drink", R"({"objects": [)" + camera + "]}");
        // Starts at index 2, the decoration, because that is the scene whose holder the tests
        // follow.
        w.start(2);
        w.frames(1);
    }
    int count(const std::string& name, bool active_only = false) {
        int n = 0;
        w.world->for_each_in_tree_order([&](Object& o) { n += o.name() == name && (o.active() || !active_only); });
        return n;
    }
    void load(int index) {
        w.world->request_load(index);
        // The first frame does the load. The second lets objects that were ended leave the tree,
        // so that count() no longer meets them.
        w.frames(2);
    }
    test::TestWorld w;
};

TEST_F(HolderTest, ItReachesTheNextSceneAndStaysThereAcrossARestart) {
    load(3);
    // The drink scene has no "Canvas2" of its own, so the one found was carried over, along with
    // its child.
    EXPECT_EQ(count("Canvas2"), 1);
    EXPECT_EQ(count("Old_Sticker"), 1);
    // Loading the drink from the drink is a restart, and the holder must live through it without
    // being doubled.
    load(3);
    EXPECT_EQ(count("Canvas2"), 1);
}

TEST_F(HolderTest, AnyOtherWayOutEndsItBeforeTheNewSceneIsDrawn) {
    for (int to : {0, 1, 2}) {
        // The pass before left the decoration scene, so each pass starts there again with a holder
        // in place.
        SetUp();
        w.world->request_load(to);
        w.frames(1);  // the load itself, drawn at once after this frame
        // Counts only active objects, because an ended holder may still be in the tree for this
        // frame but must not be drawn. Going to 2 expects one, since that scene brings its own
        // holder.
        EXPECT_EQ(count("Canvas2", true), to == 2 ? 1 : 0) << "to " << to;
        EXPECT_EQ(count("Old_Sticker", true), to == 2 ? 1 : 0) << "to " << to;
        w.frames(1);
        // A frame later hidden objects count as well, so the old holder must be gone and not
        // merely switched off.
        EXPECT_EQ(count("Canvas2"), to == 2 ? 1 : 0) << "to " << to;
        EXPECT_EQ(count("Old_Sticker"), to == 2 ? 1 : 0) << "to " << to;
    }
}

TEST_F(HolderTest, AgainInItsOwnSceneTheNewOneReplacesTheOldEvenAHiddenOne) {
    w.object("Canvas2").set_active(false);  // as a pause panel leaves it when it reloads
    load(2);
    EXPECT_EQ(count("Canvas2"), 1);
    EXPECT_EQ(count("Old_Sticker"), 1);
    // The old holder was hidden, so an active one shows that the new one was kept.
    EXPECT_TRUE(w.object("Canvas2").active());
    // Through the drink and back to the menu and into a new drink: one holder all along.
    load(3);
    // Leaving for the menu ends the carried holder, so the decoration scene at the end adds one
    // and not a second.
    load(0);
    load(1);
    load(2);
    EXPECT_EQ(count("Canvas2"), 1);
}

// ---- the drink on show ---------------------------------------------------------------------

TEST(FilledDrinkTint, ColoursAreReadInOrderAndABadOneIsNamed) {
    // Colours count from 1, so 2 picks "#00FF80", where hex 80 is 128 and blue becomes 128/255.
    // Alpha is 1, as the text gives none.
    EXPECT_EQ(tint_of("#FF0000 #00FF80", 2), (Color{0, 1, 128 / 255.0f, 1}));
    // Spaces in front and a line break between colours are skipped, so a list may be spread over
    // lines.
    EXPECT_EQ(tint_of("  #FF0000\n#00FF80", 1), (Color{1, 0, 0, 1}));
    try {
        tint_of("#FF0000 red", 2);
        FAIL();
    } catch (const Fault& f) {
        // The message must quote the faulty word, so that whoever edits the scene can find it in
        // the list.
        EXPECT_NE(std::string(f.what()).find("\"red\""), std::string::npos);
    }
    // Asking for the second of one colour is a fault too, not a fall back to the first.
    EXPECT_THROW(tint_of("#FF0000", 2), Fault);
}

// The level comes from the filling step; the measured filling records none, and its drink
// must not arrive empty.
TEST(FilledDrinkLevel, ShowsTheRecordedLevelOrFullWhenNoneWasRecorded) {
    // The three cases are a normal level kept as it is, a slight overshoot of 1.004 cut to 1, and
    // 0, which means that no level was recorded and shows as full.
    for (auto [recorded, shown] : {std::pair{0.5f, 0.5f}, {1.004f, 1.0f}, {0.0f, 1.0f}}) {
        // A new world for each case keeps one case's recorded level from reaching the next.
        test::TestWorld w;
        w.sprites.add({"pic", "", 100, 100});
        w.add_scene("Scen4", R"({"objects": [{"name": "Glass", "components": [{"type": "SpriteRenderer"}]},
            {"name": "Cap", "components": [{"type": "SpriteRenderer"}]}, {"name": "Fill", "components": [{"type": "UIImage"}]},
            {"name": "Look", "components": [{"type": "Filled_Drink", "Glass": "Glass", "Cap": "Cap", "Fill": "Fill",
              "glass_sp": ["pic"], "cap_sp": ["pic"], "fill_sp": ["pic"], "tints": "#FF0000"}]}]})");
        auto& play = w.play();
        // Choices count from 1, so 1 picks the single entry in each picture list and in the tints.
        play.Glass_Shape = play.Cap_Shape = play.Flavour = 1;
        // Has to be set before start(): the fill is checked straight after it, with no frame run
        // in between.
        play.FillAmount1 = recorded;
        w.start();
        EXPECT_FLOAT_EQ(w.object("Fill").need<UIImage>().fill(), shown) << recorded;
    }
}

}  // namespace
}  // namespace fc
