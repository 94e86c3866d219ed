// The profile as the keys of its storage object and back (docs/save-format.md).
#pragma once

#include "model/Json.h"
#include "model/profile/SaveData.h"

#include <functional>

namespace zumbary::SaveFormat {

inline constexpr int VERSION = 27;

Json write(const SaveData& data);

// Hears of each entry that is dropped, in one line that says what it was and why.
using Report = std::function<void(const std::string& line)>;

// Absent when any value of the profile's records has the wrong type. What they lack takes its
// default, and what is out of range is brought into it, so that the rest of the game can trust every
// field. A queued query or a friend's progress that cannot be read is dropped alone, and reported.
std::optional<SaveData> read(const Json& keys, const Report& report = {});

// Whether the keys are of this format at all. Those of another version are not the game's to read.
bool isCurrentVersion(const Json& keys);

// False for a damaged save. One of another version is not damaged, whatever it holds.
bool isIntact(const Json& keys);

// False for a save that was begun but never held a player.
bool holdsPlayer(const Json& keys);

// A query's field as it is saved, and as the server takes those that are lists.
Json toJson(const Query::Value& value);

} // namespace zumbary::SaveFormat
