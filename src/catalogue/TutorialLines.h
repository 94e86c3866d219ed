// The lines of the opening story and the tutorials, for those who read them by position.
#pragma once

#include "catalogue/TextLibrary.h"

#include <array>

namespace zumbary::Constants {

// Fixed tables of tutorial lines, each a compile-time array whose length comes from its
// initialisers, so a reader can take the size from the array. The order is the meaning here: index
// 0 holds text 01, and index 12 of the game texts holds text 13.
inline constexpr std::array TUTORIAL_SPEECHBUBBLE_INTRO_TEXT{
    TextLibrary::TUTORIAL_SPEECH_INTRO_TEXT_01, TextLibrary::TUTORIAL_SPEECH_INTRO_TEXT_02,
    TextLibrary::TUTORIAL_SPEECH_INTRO_TEXT_03, TextLibrary::TUTORIAL_SPEECH_INTRO_TEXT_04,
    TextLibrary::TUTORIAL_SPEECH_INTRO_TEXT_05, TextLibrary::TUTORIAL_SPEECH_INTRO_TEXT_06,
};

// A line added at the end changes only the length, while one put in between moves every later line
// up by one index.
inline constexpr std::array TUTORIAL_SPEECHBUBBLE_GAME_TEXT{
    TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_01, TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_02,
    TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_03, TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_04,
    TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_05, TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_06,
    TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_07, TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_08,
    TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_09, TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_10,
    TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_11, TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_12,
    TextLibrary::TUTORIAL_SPEECH_GAME_TEXT_13,
};

// The array's type is deduced from its entries, so they must all have the same type.
inline constexpr std::array TUTORIAL_SWIPE_TEXT{
    TextLibrary::TUTORIAL_SWIPETEXT_01, TextLibrary::TUTORIAL_SWIPETEXT_02, TextLibrary::TUTORIAL_SWIPETEXT_03,
    TextLibrary::TUTORIAL_SWIPETEXT_04, TextLibrary::TUTORIAL_SWIPETEXT_05, TextLibrary::TUTORIAL_SWIPETEXT_06,
};

inline constexpr std::array TUTORIAL_TAP_TEXT{
    TextLibrary::TUTORIAL_TAPTEXT_01,
    TextLibrary::TUTORIAL_TAPTEXT_02,
    TextLibrary::TUTORIAL_TAPTEXT_03,
};

// A lone line, so it is no array and takes no index.
inline constexpr FixedText TUTORIAL_SPEECHBUBBLE_SPECIAL_TEXT = TextLibrary::TUTORIAL_SPEECHBUBBLE_SPECIAL_TEXT;

} // namespace zumbary::Constants
