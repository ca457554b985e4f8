/*
 * Holds the easing curves and the name lookups of eases and loop kinds to tables written down
 * here. kEaseRows serves two tests: one runs once per row and samples that row's curve at the
 * times in kSamples, the other walks the rows by index and compares them with the engine's own
 * name list. The number and order of the rows therefore matter as much as their values, and a new
 * ease needs a row at its enum position. Loop kinds get the same name checks from a small table
 * inside their own test.
 */
#include "engine/systems/ease.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace fc::engine {
namespace {

// Column i of every row below was worked out for entry i here, so a changed or moved time needs
// its whole column worked out again. 0.5 is where the in-out curves join their halves.
constexpr std::array<float, 7> kSamples{0.0f, 0.1f, 0.25f, 0.5f, 0.75f, 0.95f, 1.0f};
// An absolute bound. The table is rounded to seven decimals, an error of at most 5e-8, so nearly
// the whole margin is left for the engine's float arithmetic.
constexpr float kTolerance = 1e-4f;

struct EaseRow {
    std::string_view name;
    Ease ease;
    // Too few numbers in a row still compile: the missing ones are filled with 0.
    std::array<float, kSamples.size()> expected;  // one per entry in kSamples
};

// Worked out in double precision from the published equations (rewritten in
// the non-incremental form so a typo in the engine's version can't be copied
// here). 0.1 and 0.95 are there to reach the first and last bounce segments.
// Rows are in enum order; the names test relies on that.
constexpr EaseRow kEaseRows[] = {
    {"linear", Ease::linear, {0.0000000, 0.1000000, 0.2500000, 0.5000000, 0.7500000, 0.9500000, 1.0000000}},
    {"easeInQuad", Ease::easeInQuad, {0.0000000, 0.0100000, 0.0625000, 0.2500000, 0.5625000, 0.9025000, 1.0000000}},
    {"easeOutQuad", Ease::easeOutQuad, {0.0000000, 0.1900000, 0.4375000, 0.7500000, 0.9375000, 0.9975000, 1.0000000}},
    {"easeInOutQuad", Ease::easeInOutQuad, {0.0000000, 0.0200000, 0.1250000, 0.5000000, 0.8750000, 0.9950000, 1.0000000}},
    {"easeInCubic", Ease::easeInCubic, {0.0000000, 0.0010000, 0.0156250, 0.1250000, 0.4218750, 0.8573750, 1.0000000}},
    {"easeOutCubic", Ease::easeOutCubic, {0.0000000, 0.2710000, 0.5781250, 0.8750000, 0.9843750, 0.9998750, 1.0000000}},
    {"easeInOutCubic", Ease::easeInOutCubic, {0.0000000, 0.0040000, 0.0625000, 0.5000000, 0.9375000, 0.9995000, 1.0000000}},
    {"easeInQuart", Ease::easeInQuart, {0.0000000, 0.0001000, 0.0039062, 0.0625000, 0.3164062, 0.8145062, 1.0000000}},
    {"easeOutQuart", Ease::easeOutQuart, {0.0000000, 0.3439000, 0.6835938, 0.9375000, 0.9960938, 0.9999938, 1.0000000}},
    {"easeInOutQuart", Ease::easeInOutQuart, {0.0000000, 0.0008000, 0.0312500, 0.5000000, 0.9687500, 0.9999500, 1.0000000}},
    {"easeInQuint", Ease::easeInQuint, {0.0000000, 0.0000100, 0.0009766, 0.0312500, 0.2373047, 0.7737809, 1.0000000}},
    {"easeOutQuint", Ease::easeOutQuint, {0.0000000, 0.4095100, 0.7626953, 0.9687500, 0.9990234, 0.9999997, 1.0000000}},
    {"easeInOutQuint", Ease::easeInOutQuint, {0.0000000, 0.0001600, 0.0156250, 0.5000000, 0.9843750, 0.9999950, 1.0000000}},
    {"easeInSine", Ease::easeInSine, {0.0000000, 0.0123117, 0.0761205, 0.2928932, 0.6173166, 0.9215409, 1.0000000}},
    {"easeOutSine", Ease::easeOutSine, {0.0000000, 0.1564345, 0.3826834, 0.7071068, 0.9238795, 0.9969173, 1.0000000}},
    {"easeInOutSine", Ease::easeInOutSine, {0.0000000, 0.0244717, 0.1464466, 0.5000000, 0.8535534, 0.9938442, 1.0000000}},
    {"easeInExpo", Ease::easeInExpo, {0.0000000, 0.0019531, 0.0055243, 0.0312500, 0.1767767, 0.7071068, 1.0000000}},
    {"easeOutExpo", Ease::easeOutExpo, {0.0000000, 0.5000000, 0.8232233, 0.9687500, 0.9944757, 0.9986189, 1.0000000}},
    {"easeInOutExpo", Ease::easeInOutExpo, {0.0000000, 0.0019531, 0.0156250, 0.5000000, 0.9843750, 0.9990234, 1.0000000}},
    {"easeInCirc", Ease::easeInCirc, {0.0000000, 0.0050126, 0.0317542, 0.1339746, 0.3385622, 0.6877501, 1.0000000}},
    {"easeOutCirc", Ease::easeOutCirc, {0.0000000, 0.4358899, 0.6614378, 0.8660254, 0.9682458, 0.9987492, 1.0000000}},
    {"easeInOutCirc", Ease::easeInOutCirc, {0.0000000, 0.0101021, 0.0669873, 0.5000000, 0.9330127, 0.9974937, 1.0000000}},
    {"easeInBounce", Ease::easeInBounce, {0.0000000, 0.0118750, 0.0273438, 0.2343750, 0.5273438, 0.9810937, 1.0000000}},
    {"easeOutBounce", Ease::easeOutBounce, {0.0000000, 0.0756250, 0.4726562, 0.7656250, 0.9726562, 0.9845312, 1.0000000}},
    {"easeInOutBounce", Ease::easeInOutBounce, {0.0000000, 0.0300000, 0.1171875, 0.5000000, 0.8828125, 0.9940625, 1.0000000}},
    {"easeInBack", Ease::easeInBack, {0.0000000, -0.0143142, -0.0641366, -0.0876975, 0.1825903, 0.7805912, 1.0000000}},
    {"easeOutBack", Ease::easeOutBack, {0.0000000, 0.4088280, 0.8174097, 1.0876975, 1.0641366, 1.0039163, 1.0000000}},
    {"easeInOutBack", Ease::easeInOutBack, {0.0000000, -0.0375186, -0.0996818, 0.5000000, 1.0996818, 1.0111771, 1.0000000}},
    {"easeInElastic", Ease::easeInElastic, {0.0000000, 0.0019531, -0.0055243, -0.0156250, 0.0883883, 0.3535534, 1.0000000}},
    {"easeOutElastic", Ease::easeOutElastic, {0.0000000, 1.2500000, 0.9116117, 1.0156250, 1.0055243, 0.9993095, 1.0000000}},
    {"easeInOutElastic", Ease::easeInOutElastic, {0.0000000, 0.0003392, 0.0119694, 0.5000000, 0.9880306, 0.9990234, 1.0000000}},
    {"spring", Ease::spring, {0.0000000, 0.8313145, 1.2148786, 0.9589575, 1.0058794, 0.9996500, 1.0000000}},
    {"punch", Ease::punch, {0.0000000, 0.7703558, -0.5625000, 0.0000000, 0.0625000, -0.0020225, 0.0000000}},
};

class EaseValues : public ::testing::TestWithParam<EaseRow> {};

TEST_P(EaseValues, MatchesReferenceCurve) {
    const EaseRow& row = GetParam();
    for (std::size_t i = 0; i < kSamples.size(); ++i) {
        const float t = kSamples[i];
        SCOPED_TRACE(testing::Message() << "t=" << t);
        // The measured value, not the table's, goes into the ease_between check, so that check
        // tests the mapping alone. With v = 0.25 the way from 2 to -3 must give 2 - 5 * 0.25 =
        // 0.75.
        const float v = ease_value(row.ease, t);
        EXPECT_NEAR(v, row.expected[i], kTolerance);
        // A negative span catches a sign slip in the lerp.
        EXPECT_NEAR(ease_between(row.ease, 2.0f, -3.0f, t), 2.0f - 5.0f * v, kTolerance);
    }
    // Endpoints must be exact, or chained tweens visibly jump.
    const float end = row.ease == Ease::punch ? 0.0f : 1.0f;
    EXPECT_EQ(ease_value(row.ease, 0.0f), 0.0f);
    // punch comes back to rest, so its end is 0 where the other curves reach 1.
    EXPECT_EQ(ease_value(row.ease, 1.0f), end);
    // Timers overshoot by a frame; progress outside [0,1] must clamp, not extrapolate.
    EXPECT_EQ(ease_value(row.ease, -0.5f), 0.0f);
    // Unclamped, easeInQuad would give 2.25 here and 0.25 for the -0.5 above.
    EXPECT_EQ(ease_value(row.ease, 1.5f), end);
}

// The lambda turns the row's name into the test's name, which has to be unique and made of
// letters, digits or underscores. A failure then names its curve.
INSTANTIATE_TEST_SUITE_P(AllEases, EaseValues, ::testing::ValuesIn(kEaseRows),
                         [](const testing::TestParamInfo<EaseRow>& info) { return std::string(info.param.name); });

std::string upper(std::string_view s) {
    std::string out(s);
    // std::toupper is undefined for negative values other than EOF, which a plain char can hold,
    // hence the step through unsigned char.
    for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

TEST(EaseNames, RoundTripEveryValueAndRejectUnknown) {
    constexpr int rows = static_cast<int>(std::size(kEaseRows));
    // ASSERT, not EXPECT: the loop below indexes both the table and ease_names() up to ease_count,
    // so a short one would be read past its end.
    ASSERT_EQ(rows, ease_count) << "reference table is missing an ease";
    ASSERT_EQ(ease_names().size(), static_cast<std::size_t>(ease_count));
    for (int i = 0; i < ease_count; ++i) {
        const EaseRow& row = kEaseRows[i];
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<int>(row.ease), i);
        EXPECT_EQ(ease_name(row.ease), row.name);
        EXPECT_EQ(ease_names()[i], row.name);
        // The lookup returns an optional, and an empty one never equals a value, so an unknown
        // name fails here without being dereferenced.
        EXPECT_EQ(ease_from_name(row.name), row.ease);
        EXPECT_EQ(ease_from_name(upper(row.name)), row.ease);
    }
    // Near misses: an extra letter, a bare prefix, a leading space, another spelling. Letter case
    // is forgiven above, but otherwise the full name has to match.
    for (std::string_view bad : {"", "bogus", "easeInQuadx", "easeIn", " linear", "ease_in_quad"}) {
        EXPECT_FALSE(ease_from_name(bad).has_value()) << '"' << bad << '"';
    }
    // One past the last value must give an empty name, not a read beyond the names.
    EXPECT_EQ(ease_name(static_cast<Ease>(ease_count)), "");
}

TEST(LoopKindNames, RoundTripEveryValueAndRejectUnknown) {
    struct LoopRow {
        std::string_view name;
        LoopKind kind;
        // Written out instead of taken from the row's place, so renumbering LoopKind fails the
        // test.
        int value;
    };
    constexpr LoopRow kLoopRows[] = {
        {"none", LoopKind::none, 0},
        {"loop", LoopKind::loop, 1},
        {"pingPong", LoopKind::pingPong, 2},
    };
    // The row's value doubles as an index into loop_names() below, so the size must be settled
    // first.
    ASSERT_EQ(loop_names().size(), std::size(kLoopRows));
    for (const LoopRow& row : kLoopRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(static_cast<int>(row.kind), row.value);
        EXPECT_EQ(loop_name(row.kind), row.name);
        EXPECT_EQ(loop_names()[row.value], row.name);
        EXPECT_EQ(loop_from_name(row.name), row.kind);
        EXPECT_EQ(loop_from_name(upper(row.name)), row.kind);
    }
    for (std::string_view bad : {"", "loops", "ping-pong", "once"}) {
        EXPECT_FALSE(loop_from_name(bad).has_value()) << '"' << bad << '"';
    }
    EXPECT_EQ(loop_name(static_cast<LoopKind>(loop_kind_count)), "");
}

}  // namespace
}  // namespace fc::engine
