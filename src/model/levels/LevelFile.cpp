/*
 * Converts the level file between JSON text and records, checking it on the way in. Two tables tie
 * JSON keys to struct members, and reading and writing both walk them, so a plain number added to
 * a table works in both directions; StartingGrid, being an array, is handled apart. Faults that
 * parse finds itself leave as std::runtime_error, which LevelData catches to add the path.
 */
#include "model/levels/LevelFile.h"

#include "catalogue/Constants.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <stdexcept>

namespace zumbary {
namespace {

using nlohmann::json;

// One key and the member it fills. Value is the same for a whole table, so a struct with members
// of two types would need two tables.
template <typename Record, typename Value>
struct Field {
    const char* key;
    Value Record::*member;
};

constexpr Field<GameData, double> GAME_FIELDS[] = {
    {"Launcher_Swipe_Sensitivity", &GameData::nLauncher_Swipe_Sensitivity},
    {"ClearedFlowerChance", &GameData::nClearedFlowerChance},
    {"PowerUpFreezeTime", &GameData::nPowerUpFreezeTime},
    {"LaserGuideActiveTime", &GameData::nLaserGuideActiveTime},
};

constexpr Field<ZumbaryLevel, int> LEVEL_FIELDS[] = {
    {"MinHoneyCells", &ZumbaryLevel::iMinHoneyCells},
    {"MaxHoneyCells", &ZumbaryLevel::iMaxHoneyCells},
    {"BarSpeed", &ZumbaryLevel::iBarSpeed},
    {"ScrollMinVisibleRows", &ZumbaryLevel::iScrollMinVisibleRows},
    {"MaxNumFlowerSwaps", &ZumbaryLevel::iMaxNumFlowerSwaps},
    {"WinCondition", &ZumbaryLevel::iWinCondition},
    {"WinConditionValue", &ZumbaryLevel::iWinConditionValue},
};

// Small enough to be doubled, as the upgrades do, and still fit an int.
constexpr double LARGEST_NUMBER = 5e8;

template <typename Value>
Value readNumber(const json& value, const std::string& what) {
    if (!value.is_number() || std::abs(value.get<double>()) > LARGEST_NUMBER)
        throw std::runtime_error(what + " is not a usable number");
    return static_cast<Value>(value.get<double>());
}

// A key that is absent leaves the member at the record's default; one that is present but unusable
// throws, naming the key and its owner.
template <typename Record, typename Value, std::size_t N>
Record readFields(const json& object, const Field<Record, Value> (&fields)[N], const std::string& owner) {
    Record record;
    for (const auto& [key, member] : fields)
        if (object.contains(key))
            record.*member = readNumber<Value>(object[key], std::string(key) + " of " + owner);
    return record;
}

template <typename Record, typename Value, std::size_t N>
json writeFields(const Record& record, const Field<Record, Value> (&fields)[N]) {
    json object;
    for (const auto& [key, member] : fields)
        object[key] = record.*member;
    return object;
}

// A record that is not an object is refused by the first test too, since contains is false for it.
ZumbaryLevel readLevel(const json& object, const std::string& name) {
    if (!object.contains("StartingGrid") || !object["StartingGrid"].is_array())
        throw std::runtime_error(name + " has no StartingGrid");
    ZumbaryLevel level = readFields(object, LEVEL_FIELDS, name);
    // barYAt divides by this value, so zero must not get through.
    if (level.iBarSpeed <= 0)
        throw std::runtime_error(name + " gives the bar no time");
    const std::string cellName = "a cell of " + name;
    for (const json& code : object["StartingGrid"])
        level.StartingGrid.push_back(readNumber<int>(code, cellName));
    return level;
}

} // namespace

LevelFile LevelFile::parse(std::string_view text) {
    // With exceptions switched off, bad text gives a discarded value. The library's own exception
    // is not a std::runtime_error and would slip past the catch in LevelData.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded())
        throw std::runtime_error("it is not valid JSON");
    if (!root.contains("LevelData") || !root["LevelData"].is_array())
        throw std::runtime_error("it has no LevelData array");

    LevelFile file;
    if (root.contains("GameData"))
        file.gameData = readFields(root["GameData"], GAME_FIELDS, "GameData");
    // A level's id is its position in the array, so the number of records read so far names the
    // one being read.
    for (const json& level : root["LevelData"])
        file.levels.push_back(readLevel(level, "level id " + std::to_string(file.levels.size())));
    // Ids run without gaps, so the count is also the first id missing: 3 records lack id 3. Extra
    // records are accepted.
    if (std::ssize(file.levels) < Constants::NUM_LEVELS)
        throw std::runtime_error("it has no record for level id " + std::to_string(file.levels.size()));
    return file;
}

// Writes every field, also those that were absent from the text and kept their defaults.
std::string LevelFile::toJson() const {
    json records = json::array();
    for (const ZumbaryLevel& level : levels) {
        records.push_back(writeFields(level, LEVEL_FIELDS));
        records.back()["StartingGrid"] = level.StartingGrid;
    }
    return json{{"GameData", writeFields(gameData, GAME_FIELDS)}, {"LevelData", std::move(records)}}.dump();
}

} // namespace zumbary
