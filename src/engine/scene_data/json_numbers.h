#pragma once
// Numbers read from JSON files: whether a value fits the C++ type it is read into, so that
// 1099511627776 never wraps to 0 in an int and 1e39 never turns infinite in a float.
#include <cstddef>
#include <nlohmann/json.hpp>

namespace fc::engine {

bool fits_int(const nlohmann::json& v);                                          // a whole number from INT_MIN to INT_MAX
bool fits_float(const nlohmann::json& v);                                        // a finite number within +-FLT_MAX
bool is_number_list(const nlohmann::json& v, std::size_t min, std::size_t max);  // min..max fits_float numbers

}  // namespace fc::engine
