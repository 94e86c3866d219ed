// The copy of the player's progress that the server keeps (docs/server.md), and its way back into
// the profile when the account is retrieved on another device.
#pragma once

#include "model/Json.h"

namespace zumbary {

struct SaveData;
class ZumbaryPlayer;

// JSON text that leaves out whatever is still locked or incomplete.
std::string writeProgressReport(const SaveData& data);

// Never lowers local progress: flags only turn true and counts take the larger value. A part of the
// report that is missing or makes no sense is passed over.
void mergeProgressReport(const Json& report, ZumbaryPlayer& player);

} // namespace zumbary
