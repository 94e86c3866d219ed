// Reads the game server's answers (docs/server.md) into the profile and the polled state. Any text at
// all may be passed: what cannot be read changes nothing.
#pragma once

#include "model/server/Query.h"

namespace zumbary {

// What an answer means for the query that it was given to.
enum class Verdict {
    Done,           // the query leaves the queue
    DoneButGarbled, // the same, but the account's copy in it could not be read and is worth asking for again
    Refused,        // the query stays and is sent again
    Unreadable,     // the query stays, and sending rests
};

Verdict readAnswer(QueryKind::Answer kind, const std::string& text);

} // namespace zumbary
