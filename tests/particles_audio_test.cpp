// Particle emitters and their hits; sound sources that end by game time; the one volume.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>

#include <fstream>
#include <functional>

#include "engine/diagnostics/presentation_dump.h"
#include "engine/systems/audio_system.h"
#include "engine/systems/particle_system.h"
#include "platform/audio.h"
#include "platform/particles.h"
#include "platform/physics.h"
#include "platform/scenes.h"
#include "test_folder.h"
#include "world_fixture.h"

namespace fc {
namespace {

namespace fs = std::filesystem;

// Sits beside a collider and keeps what particle_hit reports: how often it was called and the name
// of the emitter in the latest call. It describes no fields, so a scene names it by type alone and
// each count starts at 0.
class HitCounter : public Component {
public:
    int hits = 0;
    std::string last_emitter;
    void particle_hit(Object& emitter) override {
        ++hits;
        last_emitter = emitter.name();
    }
    static void describe(Table<HitCounter>&) {}
};

// Takes the place of the sound device and turns each call into one line of text, so a test can
// compare the whole sequence, order included. Voices are numbered from 1 in the order they are
// played: "stop 2" ends the second clip started in that rig.
class RecordingOutput : public engine::AudioOutput {
public:
    std::vector<std::string> calls;
    int next = 1;
    int play(const std::string& clip, bool loop) override {
        // Only the file name is kept, because the directory is the rig's own test folder and an
        // expected line could not spell it out.
        calls.push_back("play " + fs::path(clip).filename().string() + (loop ? " loop" : ""));
        return next++;
    }
    void stop(int voice) override { calls.push_back("stop " + std::to_string(voice)); }
    // std::to_string writes six decimals, so the first three characters leave one: 1 becomes
    // "1.000000" and then "1.0".
    void set_volume(float v) override { calls.push_back("volume " + std::to_string(v).substr(0, 3)); }
};

// A mono 16-bit WAV of silence.
void write_wav(const fs::path& file, float seconds) {
    // Each sample takes two bytes: 0.5 s at 8000 samples a second is 4000 samples, hence 8000
    // bytes of data.
    const std::uint32_t rate = 8000, bytes = static_cast<std::uint32_t>(seconds * rate) * 2;
    std::ofstream out(file, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts all that follows it: 4 bytes of "WAVE", 24 of the fmt chunk, 8 of the
    // data chunk's header and then the samples. That gives the 36, and 8036 for the half-second
    // clip.
    out.write("RIFF", 4), u32(36 + bytes), out.write("WAVE", 4);
    // The fmt fields in order: chunk size 16, format 1 for plain PCM, one channel, the sample
    // rate, bytes per second (rate times 2), bytes per sample frame, bits per sample. The byte
    // rate and the frame size must change together with the channels or the sample width.
    out.write("fmt ", 4), u32(16), u16(1), u16(1), u32(rate), u32(rate * 2), u16(2), u16(16);
    out.write("data", 4), u32(bytes);
    std::vector<char> silence(bytes);
    out.write(silence.data(), bytes);
}

// The scene layer with particles and sound, with a 0.5 s clip at "sound/half.wav".
struct Rig {
    test::TestFolder assets{"audio"};
    test::TestWorld w;
    RecordingOutput output;

    // The order matters. The clip must exist before a source plays it, HitCounter must be
    // registered before a scene that names it is loaded, and the recording output must be in place
    // before load_now, or a source that plays on start would go unrecorded.
    explicit Rig(const std::string& scene) {
        fs::create_directories(assets / "sound");
        write_wav(assets / "sound" / "half.wav", 0.5f);
        w.registry.add<HitCounter>("HitCounter");
        w.add_scene("Test", scene);
        w.build(assets.path().string());
        w.systems->audio.set_output(&output);
        // Drops whatever the output was told while it was being connected, so a test sees only the
        // calls made from the scene load onwards.
        output.calls.clear();
        w.world->load_now(0);
    }
    // Runs whole frames at 60 to the second. The added half rounds to the nearest frame instead of
    // cutting off, so a product that lands just under a whole number, as float values may, does
    // not lose a frame: 0.15 s gives 9 frames.
    void seconds(float s) { w.frames(static_cast<int>(s * 60 + 0.5f)); }
    ParticleEmitter& emitter(const std::string& name) { return w.object(name).need<ParticleEmitter>(); }
    AudioSource& source(const std::string& name) { return w.object(name).need<AudioSource>(); }
};

TEST(ParticleTest, EmitterKeepsRateTimesLifetimeAliveWithinItsCap) {
    struct Case {
        float rate, lifetime;
        int burst, max;
        float duration;
        int alive_after_2s;
        bool emitting_after_2s;
    };
    // With no cap in the way, the number alive settles at rate times lifetime: 30 a second living
    // 0.5 s gives 15. Where the lifetime is longer than the emitting, the particles add up
    // instead, as in the row with duration 1: 30 a second for one second, none of them dead at 2
    // s.
    const Case cases[] = {
        {30, 0.5f, 0, 500, 0, 15, true},
        {60, 1, 0, 500, 0, 60, true},
        {60, 1, 0, 25, 0, 25, true},                                     // capped
        {0, 5, 7, 500, 0.1f, 7, false},                                  // one burst, then done
        {30, 5, 0, 500, 1, 30, false},                                   // one second of emitting
        {30, 5, 2147483647, 40, 0, 40, true},                            // a huge burst with a rate: no overflow
        {std::numeric_limits<float>::max(), 5, 0, 40, 0, 40, true},      // a huge rate is only the cap
        {std::numeric_limits<float>::infinity(), 5, 0, 40, 0, 0, true},  // no rate at all
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("rate " + std::to_string(c.rate) + " burst " + std::to_string(c.burst) + " max " + std::to_string(c.max));
        Rig r(R"({"objects": [{"name": "Fx", "components": [{"type": "ParticleEmitter", "spread": 360}]}]})");
        auto& e = r.emitter("Fx");
        // JSON has no way to write infinity, so the numbers are set on the component, and before
        // play() so that the run starts with them.
        e.rate = c.rate, e.lifetime = c.lifetime, e.burst = c.burst, e.max_particles = c.max, e.duration = c.duration;
        e.play();
        r.seconds(2);
        // The margin of one allows for a particle born or dying right at a frame boundary.
        EXPECT_NEAR(e.alive_count(), c.alive_after_2s, 1);
        // Emitting is about the run, not about the output: the emitter with an infinite rate has
        // no particles and still counts as emitting, while the one with a burst ends with its 0.1
        // s duration though its 7 particles live on.
        EXPECT_EQ(e.is_emitting(), c.emitting_after_2s);
    }
}

TEST(ParticleTest, StopEndsEmittingAndTheLiveParticlesFinishTheirLives) {
    Rig r(R"({"objects": [{"name": "Fx", "components": [
        {"type": "ParticleEmitter", "playing_on_start": true, "rate": 60, "lifetime": 0.5}]}]})");
    auto& e = r.emitter("Fx");
    r.seconds(1);
    ASSERT_TRUE(e.is_emitting());
    e.stop();
    r.w.frames(1);
    const int left = e.alive_count();
    // Before the stop about 60 × 0.5 = 30 particles were alive, and a single frame can take only a
    // few of them. A stop that cleared the particles at once would fail here.
    EXPECT_GT(left, 20);
    r.seconds(0.25f);
    EXPECT_LT(e.alive_count(), left);
    EXPECT_GT(e.alive_count(), 0);
    // Together with the frame and the quarter second before it, this makes about 0.57 s since the
    // stop, longer than the 0.5 s lifetime, so even the youngest particle is gone.
    r.seconds(0.3f);
    EXPECT_EQ(e.alive_count(), 0);
    EXPECT_FALSE(e.is_emitting());
    Object& fx = r.w.object("Fx");
    fx.set_active(false);
    fx.set_active(true);
    EXPECT_TRUE(e.is_emitting()) << "enabling again starts an emitter that plays on start";
}

TEST(ParticleTest, ParticleHittingAColliderOnItsLayerIsReportedOnceAndDies) {
    struct Case {
        const char* what;
        int collider_layer;
        bool collider_on;
        int hits;
    };
    // The glass is 0.5 high around y = 2, so its lower edge is at 1.75, which a particle at 6
    // units a second reaches after about 0.29 s. One second is ample for the hit, and the lifetime
    // of 5 s keeps a particle that misses alive to be counted.
    const Case cases[] = {
        {"on the emitter's layer", 3, true, 1},
        {"on another layer", 1, true, 0},
        {"collider switched off", 3, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One particle straight up at 6 units a second; the glass 2 units above the emitter.
        Rig r(R"({"objects": [
            {"name": "Particle_1", "components": [{"type": "ParticleEmitter", "rate": 0, "burst": 1, "speed": 6,
                "spread": 0, "lifetime": 5, "collision_layer": 3}]},
            {"name": "Glass", "position": [0, 2, 0], "components": [{"type": "Collider2D", "size": [2, 0.5]}, {"type": "HitCounter"}]}]})");
        auto& glass = r.w.object("Glass").need<Collider2D>();
        // Layer and switch are set before play(), so the single particle meets the glass in its
        // final state for the whole flight.
        glass.layer = c.collider_layer;
        glass.enabled = c.collider_on;
        r.emitter("Particle_1").play();
        r.seconds(1);
        auto& counter = r.w.object("Glass").need<HitCounter>();
        EXPECT_EQ(counter.hits, c.hits);
        // The burst is one particle, so hits and survivors add up to one: a hit leaves 0 alive, a
        // miss leaves 1.
        EXPECT_EQ(r.emitter("Particle_1").alive_count(), 1 - c.hits) << "a particle that hits dies";
        if (c.hits) {
            EXPECT_EQ(counter.last_emitter, "Particle_1");
        }
    }
}

// Where the particles of one burst stand, as the box around them.
struct Spread {
    float left, right, bottom, top;
};

Spread spread_of(const ParticleEmitter& e) {
    // The box starts inside out so that the first particle sets all four sides. With no particles
    // it stays that way, left at 1e9 and right at -1e9, which is why the callers check
    // alive_count() first.
    Spread s{1e9f, -1e9f, 1e9f, -1e9f};
    for (const Particle& p : e.particles()) {
        s.left = std::min(s.left, p.position.x), s.right = std::max(s.right, p.position.x);
        s.bottom = std::min(s.bottom, p.position.y), s.top = std::max(s.top, p.position.y);
    }
    return s;
}

TEST(ParticleTest, ParticlesStartAllOverTheAreaTurnedWithTheEmitter) {
    struct Case {
        const char* what;
        const char* area;
        float rotation;
        Spread expected;  // the rectangle around the emitter at (2, 3)
    };
    // The area is centred on the emitter: a width of 8 around x = 2 spans -2 to 6. Turned by 90
    // degrees the same 8 units lie along y around 3, from -1 to 7, and x shrinks to the single
    // value 2.
    const Case cases[] = {
        {"no area: one point", "[0, 0]", 0, {2, 2, 3, 3}},
        {"a wide strip", "[8, 0]", 0, {-2, 6, 3, 3}},
        {"a rectangle", "[8, 2]", 0, {-2, 6, 2, 4}},
        {"the strip turned upright", "[8, 0]", 90, {2, 2, -1, 7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Still particles, so they stay where they started.
        Rig r(
            std::string(R"({"objects": [{"name": "Snow", "position": [2, 3], "rotation": [0, 0, )") + std::to_string(c.rotation) +
            R"(], "components": [{"type": "ParticleEmitter", "rate": 0, "burst": 400, "speed": 0, "lifetime": 5, "max_particles": 400, "area": )" +
            c.area + "}]}]}");
        auto& e = r.emitter("Snow");
        e.play();
        r.w.frames(1);
        // The burst equals max_particles, so neither number can be raised alone without changing
        // what is measured. The check also keeps spread_of from being asked about an empty
        // emitter.
        ASSERT_EQ(e.alive_count(), 400);
        const Spread s = spread_of(e);
        // Every particle inside, and the four hundred reach close to every edge.
        EXPECT_NEAR(s.left, c.expected.left, 0.1f);
        EXPECT_NEAR(s.right, c.expected.right, 0.1f);
        EXPECT_NEAR(s.bottom, c.expected.bottom, 0.1f);
        EXPECT_NEAR(s.top, c.expected.top, 0.1f);
    }
}

TEST(ParticleTest, PrewarmStartsWithTheFallAlreadyUnderWay) {
    // Snow falling at 1 unit a second for 10 s, 3 a second, onto a table 6.5 units below: in
    // its first frame a prewarmed emitter shows what a plain one shows after 10 s, a column
    // down to the table.
    const char* scene = R"({"objects": [
        {"name": "Snow", "position": [0, 5], "components": [{"type": "ParticleEmitter", "playing_on_start": true, "rate": 3, "speed": 1,
            "direction": [0, -1], "spread": 0, "lifetime": 10, "prewarm": %s, "collision_layer": 0}]},
        {"name": "Table", "position": [0, -2], "components": [{"type": "Collider2D", "size": [4, 1]}, {"type": "HitCounter"}]}]})";
    struct Case {
        const char* prewarm;
        int alive;
        float lowest;
    };
    // The table top is at -2 + 0.5 = -1.5, which is 6.5 s of falling from y = 5. At 3 a second
    // that leaves 19.5 particles in the air, hence 20 with a margin of one. A negative prewarm
    // acts like none.
    const Case cases[] = {
        {"0", 0, 5},
        {"10", 20, -1.5f},    // those that reached the table died there
        {"1e30", 20, -1.5f},  // at most a minute, whatever the data asks
        {"-4", 0, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("prewarm ") + c.prewarm);
        char text[1024];
        // The scene text is a printf format whose one %s takes the prewarm value, so a literal
        // percent sign added to it would have to be doubled.
        std::snprintf(text, sizeof text, scene, c.prewarm);
        Rig r(text);
        r.w.frames(1);
        auto& e = r.emitter("Snow");
        EXPECT_NEAR(e.alive_count(), c.alive, 1);
        // With no prewarm the first frame may hold no particle or one. The height is checked only
        // if there is one, as an empty emitter has no lowest point.
        if (e.alive_count() > 0) {
            EXPECT_NEAR(spread_of(e).bottom, c.lowest, 0.2f);
        }
        EXPECT_EQ(r.w.object("Table").need<HitCounter>().hits, 0) << "nothing is reported for the time run ahead";
        EXPECT_TRUE(e.is_emitting());
    }
}

TEST(ParticleTest, CollidersThatComeAndGoMidSceneAreHitOnlyWhileThere) {
    // A steady fountain straight up; the glass 2 units above it, asleep at first.
    Rig r(R"({"objects": [
        {"name": "Fountain", "components": [{"type": "ParticleEmitter", "playing_on_start": true, "rate": 30, "speed": 6,
            "spread": 0, "lifetime": 5, "collision_layer": 0}]},
        {"name": "Screen", "components": [{"type": "Canvas"}]},
        {"name": "Glass", "active": false, "position": [0, 2, 0],
         "components": [{"type": "Collider2D", "size": [2, 0.5]}, {"type": "HitCounter"}]}]})");
    r.seconds(0.5f);
    // Fetched as the last top-level object of the scene, so no root may be placed after "Glass" in
    // the text above.
    Object& glass = *r.w.world->object(r.w.world->roots().back());
    ObjectRef twin;
    // An empty reference counts as 0 hits, so the steps before the copy is made can ask about the
    // twin as well.
    auto hits = [](const ObjectRef& o) { return o ? o->need<HitCounter>().hits : 0; };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* struck;  // which one the particles hit in the second after
    };
    // Each step starts from the state the one before it left, so the rows cannot be reordered or
    // dropped alone. The twin, for instance, has to be gone before "glass" can be struck again,
    // since the object on top takes the hits.
    const Step steps[] = {
        {"asleep", [] {}, ""},
        {"woken", [&] { glass.set_active(true); }, "glass"},
        {"a copy later in the tree is on top", [&] { twin = copy(glass); }, "twin"},
        {"the copy destroyed", [&] { twin->destroy(); }, "glass"},
        {"its collider switched off", [&] { glass.need<Collider2D>().enabled = false; }, ""},
        {"switched on again", [&] { glass.need<Collider2D>().enabled = true; }, "glass"},
        {"moved under a screen canvas", [&] { glass.set_parent(r.w.object("Screen").ref(), false); }, ""},
        {"back to the top of the tree", [&] { glass.set_parent({}, false); }, "glass"},
        {"put to sleep", [&] { glass.set_active(false); }, ""},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        r.w.frames(1);  // a destroyed copy goes at the end of this frame, and may take one hit more
        // The counters run on through the whole test, so only the growth during the following
        // second tells who was struck. At 30 particles a second that growth is well above zero for
        // the one that is hit.
        const int glass_before = hits(glass.ref()), twin_before = hits(twin);
        r.seconds(1);
        const std::string struck = step.struck;
        EXPECT_EQ(hits(glass.ref()) > glass_before, struck == "glass") << hits(glass.ref()) - glass_before << " hits";
        EXPECT_EQ(hits(twin) > twin_before, struck == "twin") << hits(twin) - twin_before << " hits";
    }
    EXPECT_EQ(r.w.errors(), 0);
}

using Calls = std::vector<std::string>;

TEST(AudioTest, SourceEndsWithItsClipInGameTimeUnlessLooping) {
    Rig r(R"({"objects": [
        {"name": "Click_Sound", "components": [{"type": "AudioSource", "clip": "sound/half.wav"}]},
        {"name": "Bg_Sound", "components": [{"type": "AudioSource", "clip": "sound/half.wav", "loop": true, "play_on_start": true}]}]})");
    // The looping source started with the scene load and so holds voice 1; the click played next
    // gets voice 2.
    EXPECT_EQ(r.output.calls, Calls{"play half.wav loop"});
    auto& click = r.source("Click_Sound");
    click.play();
    r.seconds(0.4f);
    EXPECT_TRUE(click.is_playing());
    r.w.world->set_time_scale(0.5f);
    r.seconds(0.15f);
    EXPECT_TRUE(click.is_playing()) << "at half speed only 0.475 s of game time have passed";
    r.w.world->set_time_scale(1);
    // Back at full speed this brings the click to about 0.575 s of game time, past the 0.5 s clip.
    // The background has run at least as long by now and goes on because it loops.
    r.seconds(0.1f);
    EXPECT_FALSE(click.is_playing());
    EXPECT_TRUE(r.source("Bg_Sound").is_playing());
    r.source("Bg_Sound").stop();
    EXPECT_FALSE(r.source("Bg_Sound").is_playing());
    // The click that ran its length is not halted on the device: game time may run ahead of
    // the sound card, and a halt would cut the click short (a Play press heard as nothing).
    EXPECT_EQ(r.output.calls, (Calls{"play half.wav loop", "play half.wav", "stop 1"}));
}

TEST(AudioTest, PlayRestartsAndDeactivatingStops) {
    Rig r(R"({"objects": [{"name": "Ice_Sound", "components": [{"type": "AudioSource", "clip": "sound/half.wav"}]}]})");
    auto& ice = r.source("Ice_Sound");
    ice.play();
    r.seconds(0.3f);
    ice.play();
    r.seconds(0.3f);
    // 0.6 s have passed since the first play, more than the clip's length, but only 0.3 s since
    // the second.
    EXPECT_TRUE(ice.is_playing()) << "the second play started the clip again";
    ice.self().set_active(false);
    EXPECT_FALSE(ice.is_playing());
    // Unlike a clip that runs out, a clip cut off by a second play or by deactivating is stopped
    // on the device: voice 1 ends before voice 2 starts, so the two never overlap.
    EXPECT_EQ(r.output.calls, (Calls{"play half.wav", "stop 1", "play half.wav", "stop 2"}));
}

TEST(AudioTest, MissingClipIsLoggedOnceAndEndsAtOnce) {
    Rig r(R"({"objects": [{"name": "Pop", "components": [{"type": "AudioSource", "clip": "sound/none.wav"}]}]})");
    // Two plays and one expected error: the failure is remembered, and neither attempt reaches the
    // output.
    r.source("Pop").play();
    r.source("Pop").play();
    EXPECT_FALSE(r.source("Pop").is_playing());
    EXPECT_EQ(r.w.errors(), 1);
    EXPECT_TRUE(r.output.calls.empty());
}

TEST(AudioTest, GlobalVolumeReachesTheOutputAtOnceAndIsClamped) {
    Rig r(R"({"objects": []})");
    // Each pair is the value asked for and the value kept. Going from 1 to 3 leaves the volume at
    // 1, yet the output is still expected to get a call, so a setter that skipped unchanged values
    // would fail.
    const std::pair<float, float> cases[] = {{0, 0}, {1, 1}, {3, 1}, {-2, 0}};
    for (auto [set, kept] : cases) {
        r.output.calls.clear();
        audio::set_volume(set);
        EXPECT_FLOAT_EQ(audio::volume(), kept);
        // The text is cut the same way as in RecordingOutput::set_volume; the two must change
        // together.
        EXPECT_EQ(r.output.calls, Calls{"volume " + std::to_string(kept).substr(0, 3)});
    }
}

TEST(AudioTest, DumpShowsEmittingParticlesPlayingAndVolume) {
    Rig r(R"({"objects": [
        {"name": "Fx", "components": [{"type": "ParticleEmitter", "playing_on_start": true, "burst": 4, "rate": 0}]},
        {"name": "Music", "components": [{"type": "AudioSource", "clip": "sound/half.wav", "loop": true, "play_on_start": true}]}]})");
    // One frame is enough for the burst of 4 to come out; with rate 0 no further particle can
    // change the count.
    r.w.frames(1);
    audio::set_volume(0);
    engine::StateDump dump;
    // Adds the particle, sound and volume entries to the dump, so it has to come before dump().
    // The entries are then found by path, as "object.", the object's name and the entry.
    engine::add_presentation_parts(dump, r.w.systems->audio);
    auto d = dump.dump(*r.w.world);
    EXPECT_EQ(engine::value_at(d, "object.Fx.emitting", ""), true);
    EXPECT_EQ(engine::value_at(d, "object.Fx.particles", ""), 4);
    EXPECT_EQ(engine::value_at(d, "object.Music.playing", ""), true);
    EXPECT_EQ(engine::value_at(d, "volume", ""), 0.0);
}

}  // namespace
}  // namespace fc
