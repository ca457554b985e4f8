#pragma once
// Included first in every file of the page's build: what emscripten's libc++ 13 lacks.
#ifdef __cplusplus
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace std {

// from_chars for a double in the general format, which libc++ 13 does not have: the longest
// prefix of decimal digits, point, exponent and signs, read by strtod in the C locale the page
// always has. Like the real one it takes no leading blanks, no "0x" and no leading "+".
inline from_chars_result from_chars(const char* first, const char* last, double& value, chars_format = chars_format::general) {
    const char* end = first;
    while (end != last && (std::strchr("0123456789.eE+-", *end) != nullptr) && *end != '\0') ++end;
    if (first == end || *first == '+') return {first, errc::invalid_argument};
    const std::string text(first, end);
    char* stop = nullptr;
    const double read = std::strtod(text.c_str(), &stop);
    if (stop == text.c_str()) return {first, errc::invalid_argument};
    value = read;
    return {first + (stop - text.c_str()), errc()};
}

}  // namespace std
#endif
