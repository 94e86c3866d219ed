/*
 * Reads level sources line by line into a list whose last entry is the level being filled. A
 * "level:" line starts a new entry, and the lines after it add an idea, a setting or a board row
 * to that entry. Helpers report mistakes as std::invalid_argument without a place, and the parser
 * adds file and line. The folder reader joins the files and then checks the counts and the levels
 * against each other.
 */
#include "levelc/LevelSource.h"

#include "levelc/BoardText.h"
#include "levelc/LevelChecks.h"
#include "model/board/Cells.h"

#include <fstream>
#include <set>
#include <sstream>

namespace zumbary {
namespace {

// Carriage returns count as blanks, so files with Windows line ends read the same. Text of blanks
// alone gives an empty string.
std::string trimmed(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r");
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(" \t\r") + 1 - first);
}

int readNumber(std::istream& words, int least, int most) {
    int number = 0;
    if (!(words >> number) || number < least || number > most)
        throw std::invalid_argument("expected a whole number from " + std::to_string(least) + " to " +
                                    std::to_string(most));
    return number;
}

void readSetting(const std::string& key, const std::string& value, ZumbaryLevel& level) {
    std::istringstream words(value);
    if (key == "bar") {
        level.iBarSpeed = readNumber(words, 20, 900);
    } else if (key == "honey") {
        level.iMinHoneyCells = readNumber(words, 0, 30);
        // The lower bound is the minimum just read, so "honey: 5 3" fails and "honey: 5 5" passes.
        level.iMaxHoneyCells = readNumber(words, level.iMinHoneyCells, 30);
    } else if (key == "scroll") {
        level.iScrollMinVisibleRows = readNumber(words, 3, MOST_ROWS_ON_SCREEN);
    } else if (key == "swaps") {
        level.iMaxNumFlowerSwaps = readNumber(words, 1, 49);
    } else {
        throw std::invalid_argument("unknown setting '" + key + "'");
    }
    // Catches leftovers that the number reader stops at, such as the "x" in "40x" or a second
    // number where one is wanted.
    if (std::string rest; words >> rest)
        throw std::invalid_argument("unexpected '" + rest + "'");
}

// Unlike parseBoard, this does not pad: a short row is an error here. Cells and line number are
// added together, which keeps rowLines in step with the grid for later messages.
void readRow(const std::string& text, int line, LevelSource& source) {
    const std::vector<int> row = parseBoardRow(text);
    if (std::ssize(row) != Constants::GRID_NUM_COLUMNS)
        throw std::invalid_argument("a row has 13 cells, but this one has " + std::to_string(row.size()));
    if (std::ssize(source.rowLines) == Constants::GRID_NUM_ROWS)
        throw std::invalid_argument("a board has at most 30 rows");
    source.level.StartingGrid.insert(source.level.StartingGrid.end(), row.begin(), row.end());
    source.rowLines.push_back(line);
}

void readLine(const std::string& text, const std::string& file, int line, std::vector<LevelSource>& levels) {
    const auto colon = text.find(':');
    const std::string key = colon == std::string::npos ? "" : text.substr(0, colon);
    // Without a colon, npos + 1 wraps round to 0, so this takes the whole text. The key is then
    // empty, which marks the line as a board row.
    const std::string value = trimmed(text.substr(colon + 1));
    if (key == "level")
        levels.push_back({.name = value, .file = file, .line = line});
    else if (levels.empty())
        throw std::invalid_argument("expected 'level:' and a name");
    else if (key == "idea")
        levels.back().idea = value;
    else if (key.empty())
        readRow(text, line, levels.back());
    else
        readSetting(key, value, levels.back().level);
}

} // namespace

std::vector<LevelSource> parseLevels(std::istream& text, const std::string& file) {
    std::vector<LevelSource> levels;
    std::string raw;
    for (int line = 1; std::getline(text, raw); ++line) {
        try {
            // Cuts a comment off before trimming, so a line with only a comment counts as blank.
            // Blank lines are skipped but still numbered.
            if (const std::string content = trimmed(raw.substr(0, raw.find("//"))); !content.empty())
                readLine(content, file, line, levels);
        } catch (const std::invalid_argument& mistake) {
            throw LevelError(file, line, mistake.what());
        }
    }
    // Runs after the last line is read, because a level is complete only when the next one starts
    // or the text ends.
    for (const LevelSource& level : levels)
        checkLevel(level);
    return levels;
}

std::vector<LevelSource> readLevelFolder(const std::filesystem::path& folder) {
    // Directory order is unspecified; the set sorts the paths, and with them the level ids.
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == ".txt")
            files.insert(entry.path());

    std::vector<LevelSource> levels;
    for (const auto& file : files) {
        std::ifstream text(file);
        const std::vector<LevelSource> island = parseLevels(text, file.string());
        if (std::ssize(island) != Constants::LEVELS_PER_ISLAND)
            throw LevelError(file.string(), island.empty() ? 1 : island.back().line,
                             "an island has 10 levels, but this one has " + std::to_string(island.size()));
        levels.insert(levels.end(), island.begin(), island.end());
    }
    if (std::ssize(levels) != Constants::NUM_LEVELS)
        throw std::runtime_error(folder.string() + ": error: the game has 15 islands, but there are " +
                                 std::to_string(files.size()) + " files");
    checkAllDifferent(levels);
    return levels;
}

} // namespace zumbary
