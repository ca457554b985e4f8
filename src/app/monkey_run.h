#pragma once
// The --monkey run of the real game, headless: see monkey.h for what the monkey does.
#include "app/options.h"

namespace fc {

// Plays options.monkey_events events; prints what it found with the seed and keeps the script
// of the events when it found anything. Exit code 0 when nothing was found, 1 otherwise.
int run_monkey(Options options);

}  // namespace fc
