// The command line: numbers read strictly, --help taken before anything else.
#include <gtest/gtest.h>

#include <vector>

#include "app/options.h"

namespace fc {
namespace {

// Builds an argv the way main would receive it, with a program name in slot 0 and the test's
// arguments from slot 1 on. The pointers still aim at the caller's strings, so these must live
// until the call returns; the const_cast only satisfies the char* type that parse_options takes.
bool parse(std::vector<const char*> args, Options& o, std::string& error) {
    args.insert(args.begin(), "frostcup");
    std::vector<char*> argv;
    for (const char* a : args) argv.push_back(const_cast<char*>(a));
    return parse_options(static_cast<int>(argv.size()), argv.data(), o, error);
}

TEST(Options, QuitAfterTakesPlainSecondsOnly) {
    struct Case {
        const char* value;
        bool ok;
        double seconds;
    };
    // The accepted values have exact binary forms, so the parsed seconds can be compared with
    // plain equality. The space in front, the plus sign, hex, inf and nan are forms that strtod
    // would take by itself, so the option has to refuse them on its own.
    for (const Case& c : {Case{"5", true, 5},
                          {"0", true, 0},
                          {"2.5", true, 2.5},
                          {"1e1", true, 10},
                          {"", false, 0},
                          {" 5", false, 0},
                          {"5 ", false, 0},
                          {"0x10", false, 0},
                          {"+5", false, 0},
                          {"-1", false, 0},
                          {"inf", false, 0},
                          {"nan", false, 0},
                          {"5s", false, 0}}) {
        Options o;
        std::string error;
        EXPECT_EQ(parse({"--headless", "--quit-after", c.value}, o, error), c.ok) << '"' << c.value << '"';
        if (c.ok)
            EXPECT_EQ(o.quit_after, c.seconds) << c.value;
        else
            EXPECT_EQ(error, "--quit-after needs seconds") << c.value;
    }
}

TEST(Options, HelpIsTakenWhateverFollows) {
    // In the last list "x" is no number for --fps, yet parsing still succeeds because --help came
    // first.
    for (std::vector<const char*> args : {std::vector<const char*>{"--help"}, {"--headless", "--help"}, {"--help", "--fps", "x"}}) {
        Options o;
        std::string error;
        EXPECT_TRUE(parse(args, o, error)) << error;
        EXPECT_TRUE(o.help);
    }
    Options o;
    std::string error;
    EXPECT_TRUE(parse({"--headless"}, o, error));
    EXPECT_FALSE(o.help);
}

}  // namespace
}  // namespace fc
