/*
 * Range tests made on a JSON number before it is read as an int or a float; the list test applies
 * the float one to each element.
 */
#include "engine/scene_data/json_numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace fc::engine {

using nlohmann::json;

bool fits_int(const json& v) {
    // Unsigned numbers are compared as such: 18446744073709551615 must not read as -1.
    if (v.is_number_unsigned()) return v.get<unsigned long long>() <= static_cast<unsigned long long>(std::numeric_limits<int>::max());
    // A whole number written as 3.0 is held as a floating one, so it is refused.
    return v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
           v.get<long long>() <= std::numeric_limits<int>::max();
}

bool fits_float(const json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::abs(d) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool is_number_list(const json& v, std::size_t min, std::size_t max) {
    // An empty list passes when min is 0.
    if (!v.is_array() || v.size() < min || v.size() > max) return false;
    return std::all_of(v.begin(), v.end(), fits_float);
}

}  // namespace fc::engine
