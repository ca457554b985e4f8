// Fuzzes the script parser: any text parses, or is refused naming its file and line.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/diagnostics/script_runner.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::vector<fc::engine::ScriptStep> steps;
    const auto result = fc::engine::ScriptRunner::parse("fuzz.script", text, steps, 1.0 / 60);
    if (result.exit_code != 0 && (result.exit_code != 2 || result.message.rfind("fuzz.script:", 0) != 0)) std::abort();
    for (const auto& step : steps)
        if (step.frames < 0 || step.frames > 24LL * 60 * 60 * 60) std::abort();  // no step runs beyond a day
    fc::engine::ScriptRunner::take_leading_settings(steps);
    return 0;
}
