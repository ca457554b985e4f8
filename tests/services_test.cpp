// The services beside the object tree: each world reaches its own log, settings, addresses and
// random numbers, through its objects, also when another world is alive at the same time.
#include <gtest/gtest.h>

#include "platform/app.h"
#include "platform/scenes.h"
#include "platform/settings.h"
#include "platform/tween.h"
#include "world_fixture.h"

namespace fc {
namespace {

// Each frame: counts in the stored settings, finds its partner, opens an address and draws a
// number; once, it starts a move and a delayed call on its own object.
class Neighbour : public Component {
public:
    std::string address;
    float drawn = 0;
    bool partner_found = false;
    int pings = 0;
    void first_frame() override {
        tween::move_to(object(), {.x = 5}, {.seconds = 0.5f});
        call_later("Ping", 0.1f);
    }
    void every_frame() override {
        settings::write_int("frames", settings::read_int("frames") + 1);
        partner_found = static_cast<bool>(find("Partner"));
        app::open_address(address);
        drawn = app::random_range(0, 1000);
    }
    void Ping() { ++pings; }
    static void describe(Table<Neighbour>& t) { t.field("address", &Neighbour::address).op("Ping", &Neighbour::Ping); }
};

void add_scene(test::TestWorld& w, const std::string& address, bool partner) {
    w.registry.add<Neighbour>("Neighbour");
    w.add_scene("S", R"({"objects": [{"name": "N", "components": [{"type": "Neighbour", "address": ")" + address + R"("}]})" +
                         (partner ? R"(, {"name": "Partner"})" : "") + "]}");
}

TEST(Services, TwoWorldsAliveAtOnceEachReachOnlyTheirOwn) {
    test::TestWorld a, b;
    add_scene(a, "https://a.example/", true);
    add_scene(b, "https://b.example/", false);
    a.services.seed(1);
    b.services.seed(1);
    a.start();
    b.start();  // bound last: calls that name no object would go here if the engine did not bind
    for (int i = 0; i < 40; ++i) {
        a.world->frame(1 / 60.0f);
        if (i % 4 == 0) b.world->frame(1 / 60.0f);
    }
    EXPECT_EQ(a.services.settings().read_int("frames"), 40);
    EXPECT_EQ(b.services.settings().read_int("frames"), 10);
    EXPECT_EQ(a.services.opened().size(), 40u);
    EXPECT_EQ(b.services.opened(), std::vector<std::string>(10, "https://b.example/"));
    auto& na = a.object("N").need<Neighbour>();
    auto& nb = b.object("N").need<Neighbour>();
    EXPECT_TRUE(na.partner_found);
    EXPECT_FALSE(nb.partner_found);
    EXPECT_NE(na.drawn, nb.drawn);                     // the same seed, drawn 40 and 10 times
    EXPECT_NEAR(a.object("N").position().x, 5, 1e-4);  // a's tween ran in a's frames only
    EXPECT_LT(b.object("N").position().x, 5);
    EXPECT_EQ(na.pings, 1);
    EXPECT_EQ(nb.pings, 1);
    EXPECT_EQ(a.errors() + b.errors(), 0);
}

TEST(Services, AReferenceKeptPastItsWorldReadsAsEmpty) {
    ObjectRef kept;
    {
        test::TestWorld a;
        add_scene(a, "x", true);
        a.start();
        kept = a.object("Partner").ref();
        ASSERT_TRUE(kept);
    }
    test::TestWorld b;
    add_scene(b, "x", true);
    b.start();
    EXPECT_FALSE(kept);
    EXPECT_THROW(kept->name(), Fault);
}

}  // namespace
}  // namespace fc
