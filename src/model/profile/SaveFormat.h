// The profile as the keys of its storage object and back (docs/save-format.md).
#pragma once

#include "model/Json.h"
#include "model/profile/SaveData.h"

namespace zumbary::SaveFormat {

inline constexpr int VERSION = 27;

Json write(const SaveData& data);

// Absent when any value has the wrong type. What is missing takes its default, and what is out of
// range is brought into it, so that the rest of the game can trust every field.
std::optional<SaveData> read(const Json& keys);

// Whether the keys are of this format at all. Those of another version are not the game's to read.
bool isCurrentVersion(const Json& keys);

// False for a damaged save. One of another version is not damaged, whatever it holds.
bool isIntact(const Json& keys);

// False for a save that was begun but never held a player.
bool holdsPlayer(const Json& keys);

// A query's field as it is saved, and as the server takes those that are lists.
Json toJson(const Query::Value& value);

} // namespace zumbary::SaveFormat
