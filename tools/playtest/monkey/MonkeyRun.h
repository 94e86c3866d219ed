// A long run of the monkey. It is made of rounds, each with a seed of its own, so that a fault found after hours can
// be shown again in moments. A round installs the game twice: first with a profile from somewhere along the story,
// then afresh, when the server may still know the account.
#pragma once

#include "playtest/driver/Playtest.h"

namespace zumbary {

struct MonkeyOptions {
    double minutes = 10; // Of game time.
    bool online = false;
    bool mustReachAll = false;
    bool trace = false;
    std::string shot; // The file for a picture of a failure, if one is wanted.
};

// Prints each round's seed, and how often each screen and dialog was reached. Throws std::runtime_error on a fault.
void runMonkey(const PlaytestOptions& playtest, const MonkeyOptions& options, std::ostream& out);

} // namespace zumbary
