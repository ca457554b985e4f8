#pragma once
// Bad scene data: the message names the file, and the object, component and field or include
// where it went wrong.
#include <stdexcept>

namespace fc::engine {

struct SceneError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace fc::engine
