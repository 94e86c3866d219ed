/*
 * Converts SaveData to and from the keyed JSON of a save. Each record's `eachField` lists its keys
 * once, and Writer and Reader both walk that list, recursing by the type of each field. Reading
 * starts from a new player's defaults, overwrites what the JSON holds, then fills in fields that
 * older saves lack and at last brings values into range. A value of the wrong type throws
 * Unreadable and fails the whole read, except in the query queue and the friends' progress, where
 * only the entry concerned is lost.
 */
#include "model/profile/SaveFormat.h"

#include "catalogue/Achievements.h"
#include "catalogue/Islands.h"

#include <nlohmann/json.hpp>

#include <concepts>

namespace zumbary::SaveFormat {
namespace {

// Each record lists its fields once, for reading and writing alike.

template <class Record, class Plain>
concept Is = std::same_as<std::remove_const_t<Record>, Plain>;

// `Is` ignores const, so one overload takes the const record of the writer and the mutable one of
// the reader. The key texts are the format itself: after renaming one, existing saves would
// silently fall back to the field's default, because the reader skips absent keys.
void eachField(Is<PlayerSaveData> auto& player, auto field) {
    field("iPlayerID", player.iPlayerID);
    field("iCurrentSession", player.iCurrentSession);
    field("sFacebookID", player.sFacebookID);
    field("iCoins", player.iCoins);
    field("sPlayerName", player.sPlayerName);
    field("bUsedFacebook", player.bUsedFacebook);
    field("bDLCCustomGearUnlocked", player.bDLCCustomGearUnlocked);
    field("iDLC", player.iDLC);
    field("sLastPlayedIsland", player.sLastPlayedIsland);
    field("iLastPlayedLevel", player.iLastPlayedLevel);
    field("iPowerUps", player.iPowerUps);
    field("iPowerUpSlot", player.iPowerUpSlot);
    field("bUpgrades", player.bUpgrades);
    field("bCustomGear", player.bCustomGear);
    field("bCustomGearActive", player.bCustomGearActive);
}

void eachField(Is<GlobalSaveData> auto& jar, auto field) {
    field("iHoneyCollected", jar.iHoneyCollected);
}

// The rank is not listed, as it is the key under which the map holds the entry.
void eachField(Is<LeaderboardEntry> auto& entry, auto field) {
    field("name", entry.name);
    field("score", entry.score);
}

void eachField(Is<LevelSaveData> auto& level, auto field) {
    field("bPlayed", level.bPlayed);
    field("bCompleted", level.bCompleted);
    field("bUnlocked", level.bUnlocked);
    field("iHighScore", level.iHighScore);
    field("iHoneyCollected", level.iHoneyCollected);
    field("iPerformanceRank", level.iPerformanceRank);
    field("globalLeaderboard", level.globalLeaderboard);
    field("friendLeaderboard", level.friendLeaderboard);
    field("iTimesScoreBeaten", level.iTimesScoreBeaten);
    field("iTimesFailed", level.iTimesFailed);
}

void eachField(Is<IslandSaveData> auto& island, auto field) {
    field("bComplete", island.bComplete);
}

void eachField(Is<AchievementsSaveData> auto& achievement, auto field) {
    // Repeats the key of the map. After reading, `bringIntoRange` sets it from that key, so the
    // key decides if the two differ.
    field("sRef", achievement.sRef);
    field("bComplete", achievement.bComplete);
    field("iProgress", achievement.iProgress);
    field("nPercentageComplete", achievement.nPercentageComplete);
}

void eachField(Is<OptionsSaveData> auto& options, auto field) {
    field("m_bMusicEnabled", options.m_bMusicEnabled);
    field("m_bEffectsEnabled", options.m_bEffectsEnabled);
    field("inputMethodType", options.inputMethodType);
}

void eachField(Is<TutorialSaveData> auto& tutorial, auto field) {
    field("m_iActiveTutorialStage", tutorial.m_iActiveTutorialStage);
    // Listed by itself because it is not among the account's flags, yet the save has to hold it.
    field("m_bTutorialSwipeUnderBar", tutorial.m_bTutorialSwipeUnderBar);
    for (const TutorialFlag& flag : ACCOUNT_TUTORIAL_FLAGS)
        field(flag.key, tutorial.*flag.shown);
}

// Receipts are no part of SaveData itself; they occur as a list within the fields of a queued
// query.
void eachField(Is<GiftReceipt> auto& receipt, auto field) {
    field("user", receipt.user);
    field("fbid", receipt.fbid);
    field("type", receipt.type);
}

// `iVersion` and `m_FriendSaveData` have no field here; the free function `write` adds them to the
// finished object.
void eachField(Is<SaveData> auto& data, auto field) {
    field("m_sCurrentActiveIsland", data.m_sCurrentActiveIsland);
    field("m_bIslandCompleteCeremony", data.m_bIslandCompleteCeremony);
    field("m_PlayerSaveData", data.m_PlayerSaveData);
    field("m_GlobalSaveData", data.m_GlobalSaveData);
    field("m_AchievementsSaveData", data.m_AchievementsSaveData);
    field("m_LevelSaveData", data.m_LevelSaveData);
    field("m_IslandSaveData", data.m_IslandSaveData);
    field("m_OptionsSaveData", data.m_OptionsSaveData);
    field("m_TutorialSaveData", data.m_TutorialSaveData);
    field("paServerQueries", data.paServerQueries);
    field("paFriendProgress", data.paFriendProgress);
    field("lastMessageReceived", data.lastMessageReceived);
    field("bDisplayedWelcome", data.bDisplayedWelcome);
    field("dailyLoginValue", data.dailyLoginValue);
    field("piSuccessiveDailyLogins", data.piSuccessiveDailyLogins);
    field("firstTimeLogin", data.firstTimeLogin);
}

// A type counts as a record when some `eachField` accepts it. Only the call is checked, not the
// body, so nullptr can stand in for the callback. Overloads for new records must be declared above
// this point: the records live in the outer namespace, so argument-dependent lookup would not find
// a later one in this namespace.
template <class T>
concept Record = requires(T& record) {
    eachField(record, nullptr);
};

template <class T>
concept Scalar = std::is_arithmetic_v<T> || std::same_as<T, std::string>;

// A std::string is a contiguous range too. Without the exclusion it would fit both the scalar and
// the list overload of `write`, and the call would be ambiguous.
template <class T>
concept List = std::ranges::contiguous_range<T> && !Scalar<T>;

// The overloads of the writer and of the reader are members so that each sees all the others.
struct Writer {
    static Json write(const Scalar auto& value) { return value; }

    // Each field goes back through `write`, so nested records, maps and lists are handled by their
    // own overloads until only scalars remain.
    static Json write(const Record auto& record) {
        Json object = Json::object();
        eachField(record, [&object](const char* key, const auto& value) { object[key] = write(value); });
        return object;
    }

    static Json write(const List auto& list) {
        // An empty list has to come out as [], since a default Json is null and the reader refuses
        // null for a list. The same holds for {} in records and maps.
        Json array = Json::array();
        for (const auto& element : list)
            array.push_back(write(element));
        return array;
    }

    // JSON keys are texts, so level ids and ranks pass through `keyText`: 12 is written as "12",
    // and the reader turns it back.
    template <class Key, class Value>
    static Json write(const std::map<Key, Value>& map) {
        Json object = Json::object();
        for (const auto& [key, value] : map)
            object[keyText(key)] = write(value);
        return object;
    }

    // Null stands for a list that was never received, which differs from {}, a list received
    // without entries.
    static Json write(const std::optional<LeaderboardList>& list) { return list ? write(*list) : Json(); }

    // The position tells the two apart: level 12 with no extra quest begun gives [12,0].
    static Json write(const FriendProgress& progress) { return Json::array({progress.level, progress.dlcLevel}); }

    // The kind and the fields share one flat object, so a field must not be named `query`: it
    // would replace the kind.
    static Json write(const Query& query) {
        Json object{{"query", query.query}};
        for (const auto& [key, value] : query.fields)
            object[key] = toJson(value);
        return object;
    }

    static std::string keyText(int key) { return std::to_string(key); }
    static std::string keyText(const std::string& key) { return key; }
};

// Why a value cannot be read, and where it lies within the entry being read.
struct Unreadable {
    std::string where;
    std::string why;

    std::string text() const { return where.empty() ? why : where + ": " + why; }
};

// The place starts out empty; the enclosing calls of `within` add it as the exception passes
// through them.
void require(bool rightType, const char* why) {
    if (!rightType)
        throw Unreadable{{}, why};
}

// Reads under a name, so that a failure says where it lies.
void within(const std::string& place, const auto& read) {
    try {
        read();
    } catch (Unreadable& failure) {
        // Each level puts its name in front. A bad element 2 in the stock of power-ups starts with
        // an empty place, which becomes "2", then "iPowerUps/2", then
        // "m_PlayerSaveData/iPowerUps/2".
        failure.where = failure.where.empty() ? place : place + '/' + failure.where;
        // Rethrows the very object that was caught by reference, so the longer place goes along.
        throw;
    }
}

// A dropped entry is shown no longer than this, whatever it holds.
constexpr std::size_t MAX_SHOWN_BYTES = 200;

// Picks the overload by the type of the target. Each one checks the JSON type before it converts,
// because a failed `get` would throw the library's own exception, and the handlers here catch only
// Unreadable.
class Reader {
public:
    explicit Reader(const Report& report) : m_report(report) {}

    void read(const Json& json, bool& flag) {
        require(json.is_boolean(), "not true or false");
        flag = json.get<bool>();
    }

    void read(const Json& json, int& number) {
        // A number written with a fraction is refused even if it is whole: the library holds 3.0
        // as floating point.
        require(json.is_number_integer(), "not an integer");
        number = *asInt(json);
    }

    void read(const Json& json, double& number) {
        // Takes integers as well, so a time stored as 0 can be read.
        require(json.is_number(), "not a number");
        number = json.get<double>();
    }

    void read(const Json& json, std::string& text) {
        require(json.is_string(), "not a text");
        text = json.get<std::string>();
    }

    void read(const Json& json, Record auto& record) {
        require(json.is_object(), "not a record");
        // An absent key leaves the default that the record already holds, and a key that no field
        // names is ignored. That lets saves with fewer or more fields be read.
        eachField(record, [this, &json](const char* key, auto& value) {
            if (json.contains(key))
                within(key, [&] { read(json[key], value); });
        });
    }

    template <class Element, std::size_t SIZE>
    void read(const Json& json, std::array<Element, SIZE>& array) {
        require(json.is_array(), "not a list");
        // The lengths need not match. With a SIZE of 8, a list of 5 sets elements 0 to 4 and
        // leaves 5 to 7 at their defaults; a list of 10 loses its last two.
        for (std::size_t i = 0; i < std::min(SIZE, json.size()); ++i)
            within(std::to_string(i), [&] { read(json[i], array[i]); });
    }

    template <class Element>
    void read(const Json& json, std::vector<Element>& list) {
        require(json.is_array(), "not a list");
        // Appends, so the list has to come in empty, as it does from `readField`.
        for (std::size_t i = 0; i < json.size(); ++i)
            within(std::to_string(i), [&] { read(json[i], list.emplace_back()); });
    }

    template <class Value>
    void read(const Json& json, std::map<std::string, Value>& map) {
        require(json.is_object(), "not a record");
        // `map[key]` first creates a default record, and the read then fills it. One unreadable
        // value fails the whole map.
        for (const auto& [key, value] : json.items())
            read(value, map[key]);
    }

    template <class Value>
    void read(const Json& json, std::map<int, Value>& map) {
        require(json.is_object(), "not a record");
        for (const auto& [key, value] : json.items()) {
            const std::optional<int> number = asInt(key);
            // Stops the read instead of skipping the entry, so a damaged key cannot make a level
            // vanish unnoticed.
            require(number.has_value(), "a key that is not a number");
            read(value, map[*number]);
        }
    }

    void read(const Json& json, std::optional<LeaderboardList>& list) {
        // After null the optional stays empty. Otherwise a new list is put into it and filled by
        // the overload for integer keys.
        if (!json.is_null())
            read(json, list.emplace());
    }

    // The queue and the friends' progress are lists of independent entries. One that cannot be read is
    // dropped alone, so that it costs the player nothing else.

    void read(const Json& json, std::vector<Query>& queue) {
        // This overload is not a template, so it is preferred to the general one for vectors,
        // which would fail as a whole.
        require(json.is_array(), "not a list");
        for (const Json& entry : json)
            if (Query query; readEntry(entry, query, "a queued query", entry))
                queue.push_back(std::move(query));
    }

    void read(const Json& json, std::map<std::string, FriendProgress>& friends) {
        require(json.is_object(), "not a record");
        // The id is shown with the entry, since the two numbers alone would not say whose progress
        // was dropped.
        for (const auto& [id, entry] : json.items())
            if (FriendProgress progress; readEntry(entry, progress, "a friend's progress", {{id, entry}}))
                friends[id] = progress;
    }

    // Goes through a fixed array, so a shorter list is accepted: [12] gives level 12 and 0 for the
    // extra quest.
    void read(const Json& json, FriendProgress& progress) {
        std::array<int, 2> levels{};
        read(json, levels);
        progress = {levels[0], levels[1]};
    }

    void read(const Json& json, Query& query) {
        require(json.is_object(), "not a record");
        // The kind has to be known first, because it decides which fields are required and of
        // which type.
        readMember(json, "query", query.query);
        const QueryKind* kind = findQueryKind(query.query);
        if (!kind)
            throw Unreadable{"query", "no such kind"};
        // Fields that are stored but never sent are kept as well.
        for (const auto& [key, value] : json.items())
            if (key != "query" && value.is_string())
                readField<std::string>(json, key, query);
        // Comes after the loop above and has the last word. An argument declared as an integer but
        // stored as text is first kept as text, then refused here, which drops the entry.
        for (const QueryKind::Argument& argument : kind->arguments)
            readArgument(json, argument, query);
    }

private:
    void readArgument(const Json& json, const QueryKind::Argument& argument, Query& query) {
        using enum QueryKind::Argument::Source;
        switch (argument.source) {
        case Text: return readField<std::string>(json, argument.field, query);
        case Integer: return readField<int>(json, argument.field, query);
        case TextList: return readField<std::vector<std::string>>(json, argument.field, query);
        case Receipts: return readField<std::vector<GiftReceipt>>(json, argument.field, query);
        // Arguments from these sources are not looked up in the entry, so their absence is no
        // failure.
        case None:
        case AccountId:
        case LastMessageId: return;
        }
    }

    template <class Value>
    void readField(const Json& json, const std::string& key, Query& query) {
        // `emplace` makes the variant hold a fresh Value and returns a reference to it, and the
        // type of that reference selects the overload of `read`.
        readMember(json, key, query.fields[key].emplace<Value>());
    }

    // A member that the entry cannot do without.
    void readMember(const Json& json, const std::string& key, auto& value) {
        // The check for presence runs inside `within` too, so that the message names the member,
        // as in "query: missing".
        within(key, [&] {
            require(json.contains(key), "missing");
            read(json[key], value);
        });
    }

    template <class Entry>
    bool readEntry(const Json& json, Entry& entry, std::string_view what, const Json& shown) {
        // After a failure `entry` may be half filled, so callers use it only when the result is
        // true.
        try {
            read(json, entry);
            return true;
        } catch (const Unreadable& failure) {
            // Without a listener only the message is left out; the entry is dropped all the same.
            if (m_report)
                m_report("Dropped " + std::string(what) + " that cannot be read: " +
                         *asText(jsonText(shown), MAX_SHOWN_BYTES) + " (" + failure.text() + ")");
            return false;
        }
    }

    // Held by reference, so the Report must outlive the Reader.
    const Report& m_report;
};

// Earlier builds of this version did not write three of the fields.
void fillInOlderSave(const Json& keys, SaveData& data) {
    // Asks the JSON and not `data`, where a missing field looks just like one stored with its
    // default. If the whole record is missing, the answer is no and the defaults stay. The first
    // test also guards the second, as `[]` on a const Json needs an existing key.
    const auto lacks = [&keys](const char* record, const char* field) {
        return keys.contains(record) && !keys[record].contains(field);
    };
    if (lacks("m_PlayerSaveData", "bUsedFacebook"))
        data.m_PlayerSaveData.bUsedFacebook = !data.m_PlayerSaveData.sFacebookID.empty();
    // The default for a new player is tapping, so without this step such a save would switch to
    // it.
    if (lacks("m_OptionsSaveData", "inputMethodType"))
        data.m_OptionsSaveData.inputMethodType = Constants::INPUT_METHOD_SWIPE;
    // The flag is derived from the stage: from TUTORIAL_STAGE_02_LEVEL on it counts as shown,
    // before that as still to come.
    if (lacks("m_TutorialSaveData", "m_bTutorialSwipeUnderBar"))
        data.m_TutorialSaveData.m_bTutorialSwipeUnderBar =
            data.m_TutorialSaveData.m_iActiveTutorialStage >= Constants::TUTORIAL_STAGE_02_LEVEL;
}

// Negative values become 0, so -5 gives 0.
void limit(int& value, int highest = MAX_COUNT) {
    value = std::clamp(value, 0, highest);
}

void forgetUnlessIsland(std::string& name) {
    if (!Constants::findIsland(name))
        name.clear();
}

void bringIntoRange(PlayerSaveData& player) {
    // Unlike the counts that go through `limit`, coins may stay below zero; only their size is
    // bounded.
    player.iCoins = boundedCount(player.iCoins);
    forgetUnlessIsland(player.sLastPlayedIsland);
    limit(player.iLastPlayedLevel, Constants::NUM_LEVELS - 1);
    for (int& stock : player.iPowerUps)
        limit(stock);
    for (int& slot : player.iPowerUpSlot)
        limit(slot, Constants::NUM_POWERUP_SLOTS - 1);
    // Keeps the flag and the gear it grants in step, in case the save holds the flag without the
    // gear.
    if (player.bDLCCustomGearUnlocked)
        player.unlockRoyalty();
}

void bringIntoRange(LevelSaveData& level) {
    for (int* count : {&level.iHighScore, &level.iHoneyCollected, &level.iTimesScoreBeaten, &level.iTimesFailed})
        limit(*count);
    limit(level.iPerformanceRank, Constants::PLAYER_PERFORMANCE_GOLD);
    // Ranks are keys, so one out of range is erased; moving it into range could make it collide
    // with another entry.
    for (auto* list : {&level.globalLeaderboard, &level.friendLeaderboard})
        if (*list)
            std::erase_if(**list, [](const auto& entry) { return entry.first < 0 || entry.first > MAX_COUNT; });
}

void bringIntoRange(SaveData& data) {
    // Records that the game does not know are removed quietly and do not fail the read. This comes
    // before the loops below, which then deal only with the entries that remain.
    std::erase_if(data.m_LevelSaveData, [](const auto& entry) { return !Constants::isLevelId(entry.first); });
    std::erase_if(data.m_IslandSaveData, [](const auto& entry) { return !Constants::findIsland(entry.first); });
    std::erase_if(data.m_AchievementsSaveData,
                  [](const auto& entry) { return !Constants::findAchievement(entry.first); });

    forgetUnlessIsland(data.m_sCurrentActiveIsland);
    bringIntoRange(data.m_PlayerSaveData);
    for (auto& [id, level] : data.m_LevelSaveData)
        bringIntoRange(level);
    for (auto& [ref, achievement] : data.m_AchievementsSaveData) {
        achievement.sRef = ref;
        limit(achievement.iProgress);
        achievement.nPercentageComplete = std::clamp(achievement.nPercentageComplete, 0.0, 100.0);
    }
    limit(data.m_GlobalSaveData.iHoneyCollected, Constants::GLOBAL_HONEY_CAPACITY);
    limit(data.m_OptionsSaveData.inputMethodType, Constants::INPUT_METHOD_SWIPE);
    limit(data.m_TutorialSaveData.m_iActiveTutorialStage, Constants::TUTORIAL_COMPLETED);
    limit(data.dailyLoginValue);
    // Needs the limit on the day just above. With a stored day of -3 and a streak of 7, the day
    // becomes 0, meaning that nothing was ever collected, and so the streak becomes 0 too.
    limit(data.piSuccessiveDailyLogins, data.dailyLoginValue == 0 ? 0 : MAX_COUNT);
    if (data.lastMessageReceived == 0)
        data.lastMessageReceived = INITIAL_MESSAGE_VALUE;
}

} // namespace

Json write(const SaveData& data) {
    Json keys = Writer::write(data);
    keys["iVersion"] = VERSION;
    keys["m_FriendSaveData"] = Json::object(); // part of the format, though nothing fills it
    return keys;
}

std::optional<SaveData> read(const Json& keys, const Report& report) {
    SaveData data;
    try {
        Reader(report).read(keys, data);
    } catch (const Unreadable&) {
        // `data` may be partly filled by now, so none of it is handed out.
        return std::nullopt;
    }
    fillInOlderSave(keys, data);
    bringIntoRange(data);
    return data;
}

bool isCurrentVersion(const Json& keys) {
    return member(keys, "iVersion") == VERSION;
}

// Only a save of the current version is read in full as a test; dropped queries or friends do not
// count against it, since the read still succeeds. For other versions it is enough that `iVersion`
// is absent or a number.
bool isIntact(const Json& keys) {
    if (isCurrentVersion(keys))
        return read(keys).has_value();
    return !keys.contains("iVersion") || keys["iVersion"].is_number();
}

// Looks only for the key; whether the record under it can be read is left to `read`.
bool holdsPlayer(const Json& keys) {
    return keys.contains("m_PlayerSaveData");
}

// Writes whichever type the variant holds. The writer calls this for the fields of a query, so
// their form is the same in the save and for outside callers.
Json toJson(const Query::Value& value) {
    return std::visit([](const auto& held) { return Writer::write(held); }, value);
}

} // namespace zumbary::SaveFormat
