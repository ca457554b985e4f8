// Fuzzes scene composition alone (sums, repeats, includes, "with" values): any text is refused
// with a SceneError or composes within every limit; nothing crashes, stalls or fills the memory
// (run with -rss_limit_mb and -timeout). The input holds the scene and, after each line "----",
// a part the scene can include as "parts/1.json", "parts/2.json"...; "parts/empty.json" is empty.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <string>

#include "engine/scene_data/scene_compose.h"
#include "engine/scene_data/scene_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    namespace lim = fc::engine::compose_limits;
    const std::string input(reinterpret_cast<const char*>(data), size);
    std::map<std::string, std::string> parts{{"parts/empty.json", R"({"objects": []})"}};
    std::string scene;
    int number = 0;
    for (std::size_t start = 0; start <= input.size();) {
        std::size_t end = input.find("\n----\n", start);
        if (end == std::string::npos) end = input.size();
        (number == 0 ? scene : parts["parts/" + std::to_string(number) + ".json"]) = input.substr(start, end - start);
        ++number;
        start = end + 6;
    }
    const nlohmann::json doc = nlohmann::json::parse(scene, nullptr, false);
    if (doc.is_discarded()) return 0;
    const fc::engine::IncludeReader read = [&](const std::string& path) {
        auto it = parts.find(path);
        if (it == parts.end()) throw fc::engine::SceneError(path + ": cannot be read");
        return it->second;
    };
    fc::engine::ComposeUse use;
    try {
        fc::engine::compose_scene(doc, "fuzz.json", read, &use);
    } catch (const fc::engine::SceneError&) {
        return 0;
    }
    if (use.depth > lim::max_depth || use.entries > lim::max_entries || use.steps > lim::max_steps ||
        use.longest_text > lim::max_text_bytes || use.bytes > lim::max_bytes)
        std::abort();  // composed past a limit without refusing
    return 0;
}
