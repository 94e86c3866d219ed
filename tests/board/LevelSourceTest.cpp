/*
 * Compiles level texts and checks the resulting levels or the error, which names the file and
 * line. compile() parses the text first and then compares the levels with one another, so a case
 * may fail on a single level or on a pair.
 */
#include "levelc/LevelChecks.h"

#include <gmock/gmock.h>

#include <sstream>

namespace zumbary {
namespace {

const std::string HEAD = "level: Sample\nidea: A test.\n";

std::vector<LevelSource> compile(const std::string& text) {
    std::istringstream stream(text);
    std::vector<LevelSource> levels = parseLevels(stream, "isle.txt");
    checkAllDifferent(levels);
    return levels;
}

TEST(LevelSource, ReadsSettingsAndRows) {
    const auto levels =
        compile(HEAD + "bar: 95 // tight\nhoney: 1 3\nscroll: 8\nswaps: 4\n\nR Y P W V O B * # . . . .\r\n");
    ASSERT_EQ(levels.size(), 1u);
    EXPECT_EQ(levels[0].name, "Sample");
    // Each dot becomes 255, an empty cell.
    EXPECT_EQ(levels[0].level, (ZumbaryLevel{{0, 1, 2, 3, 4, 5, 6, 100, 150, 255, 255, 255, 255}, 1, 3, 95, 8, 4}));
}

TEST(LevelSource, PointsAtTheLineOfAMistake) {
    const std::pair<std::string, const char*> cases[] = {
        {"RRRRRRRRRRRRR\n", "isle.txt:1: error: expected 'level:'"},
        {HEAD, "isle.txt:1: error: the level has no flowers"},
        {HEAD + "RRR\n", "isle.txt:3: error: a row has 13 cells"},
        {HEAD + "RRRRRRRRRRRRG\n", "isle.txt:3: error: 'G' is not a cell"},
        {HEAD + "honey: 3 2\n", "isle.txt:3: error: expected a whole number from 3"},
        {HEAD + "speed: 3\n", "isle.txt:3: error: unknown setting"},
        {HEAD + "R............\n.B...........\n", "isle.txt:4: error: the piece in column 2 does not hang"},
        {HEAD + "R#B..........\n#............\n", "isle.txt:3: error: the piece in column 1 is sealed in"},
        {HEAD + "RRB..........\n" + HEAD + "......YPP....\n", "isle.txt:4: error: this is 'Sample' recoloured"},
    };
    for (const auto& c : cases)
        EXPECT_THAT([&] { compile(c.first); }, testing::ThrowsMessage<LevelError>(testing::StartsWith(c.second)));
}

} // namespace
} // namespace zumbary
