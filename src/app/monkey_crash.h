#pragma once
// A crash during the monkey's run: which event it was, with the seed and the replay, written
// to stderr before the signal goes on to the sanitizers' handler or ends the process.
#include <string>

#include "app/monkey.h"

namespace fc {

// `text` follows "monkey: CRASH (signal ...) in event N"; it names the seed and the script.
void report_crashes(const Monkey& monkey, const std::string& text);
void stop_reporting_crashes();

}  // namespace fc
