#pragma once
// References from scene data to pictures, sounds and template objects.
#include <string>

namespace fc {

// A picture of the sprite catalogue, by name. An empty Sprite draws nothing.
struct Sprite {
    int id = -1;
    std::string name;
    bool empty() const { return id < 0; }
    friend bool operator==(const Sprite& a, const Sprite& b) { return a.id == b.id; }
};

// A template object of the loaded scene file, copied by the game at run time.
struct Template {
    int id = -1;         // index in the scene's template table
    unsigned scene = 0;  // which load it belongs to; stale after another scene loads
    std::string name;
    bool empty() const { return id < 0; }
};

// A sound file under the assets folder ("sound/click.wav"). An empty clip plays nothing.
struct AudioClip {
    std::string path;
    bool empty() const { return path.empty(); }
    operator const std::string&() const { return path; }  // where the sound is read from
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

}  // namespace fc
