// The bookkeeping at the end of a level.
#pragma once

namespace zumbary {

class DisplayObject;

// Enters the profile's results of the level just played in the record of the level at the cursor, unlocks what
// they open, and saves. The best score and the honey jar are left to the results dialog.
void SetLevelResults(DisplayObject& awardSource);

} // namespace zumbary
