// The two long pages of the options dialog. Each fills an empty container that has its final size.
#pragma once

namespace zumbary {

class ScrollContainer;

// It ends with the player's account id, to quote when asking for support.
void writeHelp(ScrollContainer& page);
void writeCredits(ScrollContainer& page);

} // namespace zumbary
