/*
 * Parses level files built as text and checks the values read or the message thrown.
 * fileStartingWith() supplies a complete file in which only the first record matters, so each case
 * differs in that record or in the number of levels.
 */
#include "model/levels/LevelFile.h"
#include "catalogue/Constants.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

// The count includes the first record: 149 yields ids 0 to 148, which leaves id 149 without one.
std::string fileStartingWith(const std::string& firstLevel, int levels = Constants::NUM_LEVELS) {
    std::string text = R"({"Other": 1, "GameData": {"PowerUpFreezeTime": 2.5}, "LevelData": [)" + firstLevel;
    for (int id = 1; id < levels; ++id)
        text += R"(, {"StartingGrid": [1]})";
    return text + "]}";
}

TEST(LevelFile, KeepsDefaultsCutsFractionsAndReadsBackWhatItWrote) {
    const LevelFile file = LevelFile::parse(
        fileStartingWith(R"({"StartingGrid": [0, 150], "MinHoneyCells": 1, "MaxHoneyCells": 2, "BarSpeed": 90.9,
            "ScrollMinVisibleRows": 7, "MaxNumFlowerSwaps": 3, "WinCondition": 1, "WinConditionValue": 500, "X": ""})"));
    EXPECT_EQ(file.gameData.nPowerUpFreezeTime, 2.5);
    EXPECT_EQ(file.gameData.nLaserGuideActiveTime, 15);
    // BarSpeed 90.9 loses its fraction and becomes 90, while the unknown key X is ignored.
    EXPECT_EQ(file.levels[0], (ZumbaryLevel{{0, 150}, 1, 2, 90, 7, 3, 1, 500}));
    // This record gives only a grid, so every other value is a default.
    EXPECT_EQ(file.levels[1], (ZumbaryLevel{{1}, 4, 8, 180, 255, 10, 0, 0}));
    EXPECT_EQ(LevelFile::parse(file.toJson()).levels, file.levels);
}

TEST(LevelFile, SaysWhatIsWrongWithAnUnplayableFile) {
    const std::pair<std::string, const char*> cases[] = {
        {"{", "not valid JSON"},
        {"[]", "no LevelData"},
        {fileStartingWith(R"({"StartingGrid": []})", 149), "no record for level id 149"},
        {fileStartingWith("null"), "level id 0 has no StartingGrid"},
        {fileStartingWith(R"({"StartingGrid": ["red"]})"), "a cell of level id 0"},
        {fileStartingWith(R"({"StartingGrid": [], "BarSpeed": 1e99})"), "BarSpeed of level id 0"},
        {fileStartingWith(R"({"StartingGrid": [], "BarSpeed": 0})"), "no time"},
    };
    // Only part of each message is compared, so its remaining wording may change without breaking
    // the test.
    for (const auto& c : cases)
        EXPECT_THAT([&] { LevelFile::parse(c.first); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(c.second)));
}

} // namespace
} // namespace zumbary
