/*
 * Saves and reloads JSON through real files in a data folder, and checks which copy survives each
 * mishap. A flush goes by way of save.json.new, and the save it replaces becomes
 * save.previous.json. The helpers build a fresh store for each call, so what load returns has come
 * from the disk and not from memory.
 */
#include "engine/io/ObjectStore.h"
#include "support/EngineFixture.h"

#include <nlohmann/json.hpp>

namespace zumbary {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

class ObjectStoreTest : public EngineFixture {
protected:
    bool save(int coins) {
        ObjectStore store(platform(), "save");
        store.data()["coins"] = coins;
        return store.flush();
    }
    json load() { return ObjectStore(platform(), "save").data(); }
    fs::path file(const char* name) { return dataFolder().path() / name; }
};

TEST_F(ObjectStoreTest, KeepsOnlyWhatWasFlushed) {
    EXPECT_EQ(load(), json::object());
    {
        ObjectStore store(platform(), "save");
        // \xFF is not valid UTF-8. It comes back as the replacement character EF BF BD instead of
        // making the flush fail.
        store.data() = {{"coins", 5}, {"name", "Zo\xC3\xAB \xFF"}};
        ASSERT_TRUE(store.flush());
        store.data().clear();
    }
    EXPECT_EQ(load(), json({{"coins", 5}, {"name", "Zo\xC3\xAB \xEF\xBF\xBD"}}));
    EXPECT_EQ(json::parse(dataFolder().read("save.json")), load());
}

TEST_F(ObjectStoreTest, SetsAnUnreadableFileAsideAndUsesThePreviousCopy) {
    // Well-formed JSON, so its depth is the sole reason to treat it as unreadable.
    const std::string deep = R"({"a":)" + std::string(100'000, '[') + std::string(100'000, ']') + '}';
    int number = 0;
    for (const std::string& rubbish : {std::string(), std::string(R"({"coins": 2)"), std::string("[1]"), deep}) {
        save(1);
        save(2);
        // At this point save.json held 2 and the previous copy 1, hence the 1 that load finds
        // below.
        dataFolder().write("save.json", rubbish);
        EXPECT_EQ(load()["coins"], 1);
        EXPECT_EQ(dataFolder().read("save.json.unreadable-" + std::to_string(++number)), rubbish);
        // The good copy outlasts the next flush too.
        save(3);
        EXPECT_EQ(json::parse(dataFolder().read("save.previous.json"))["coins"], 1);
    }
}

TEST_F(ObjectStoreTest, AFullDiskLeavesTheSaveAsItWas) {
    save(1);
    save(2);
    // Writes to /dev/full fail as on a full disk, so the flush breaks before it has touched the
    // good save.
    fs::create_symlink("/dev/full", file("save.json.new"));
    EXPECT_FALSE(save(3));
    EXPECT_EQ(load()["coins"], 2);

    fs::remove(file("save.json.new"));
    EXPECT_TRUE(save(4));
    EXPECT_EQ(load()["coins"], 4);
}

TEST_F(ObjectStoreTest, ABackgroundFlushWritesWhatWasThereAndNeverUndoesALaterOne) {
    ObjectStore store(platform(), "save");
    store.data()["coins"] = 1;
    store.flushInBackground();
    // The background flush has already taken its copy of the data, so this change must not reach
    // the disk with it.
    store.data()["coins"] = 2;
    step();
    EXPECT_EQ(load()["coins"], 1);

    store.flushInBackground();
    store.data()["coins"] = 3;
    ASSERT_TRUE(store.flush());
    // Lets the older flush, which holds 2, finish after the direct one wrote 3.
    step();
    EXPECT_EQ(load()["coins"], 3);

    fs::create_symlink("/dev/full", file("save.json.new"));
    store.flushInBackground();
    step();
    // A background flush has no result to return, so its failure shows up as one log line.
    EXPECT_EQ(platform().logLines().size(), 1);
    EXPECT_EQ(load()["coins"], 3);
}

TEST_F(ObjectStoreTest, AKillAtAnyStepOfAFlushLeavesTheLastSave) {
    save(1);
    save(2);
    dataFolder().write("save.json.new", R"({"coi)");
    EXPECT_EQ(load()["coins"], 2);
    // Leaves the files as they are between moving the old save away and putting the new one in
    // place.
    fs::rename(file("save.json"), file("save.previous.json"));
    EXPECT_EQ(load()["coins"], 2);
}

} // namespace
} // namespace zumbary
