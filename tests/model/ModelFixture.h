// The model on a real engine, started the way the shell starts it, with a save that outlives restarts.
#pragma once

#include "catalogue/Constants.h"
#include "model/Model.h"
#include "support/EngineFixture.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace zumbary {

using testing::ElementsAre;
using testing::IsEmpty;

class ModelFixture : public EngineFixture {
protected:
    static constexpr const char* SAVE = "ZumbaryKerfleShared.json";

    // Ends the run, if there is one, and begins another. The social stand-ins play Ada.
    void start(const std::string& gateway = {}) {
        quit();
        restartEngine({.social = dataFolder().write("social.json", R"({"id": "11", "name": "Ada", "friends": []})")});
        m_model.emplace(gateway);
        FacebookConnection::initialise();
        ServerQuery::initialise();
        player().LoadGameData();
    }
    void quit() { m_model.reset(); }

    void startWithSave(const Json& save) {
        quit();
        dataFolder().write(SAVE, save.dump());
        start();
    }

    static ZumbaryPlayer& player() { return ZumbaryPlayer::RetInstance(); }
    // Once the writes that have been begun are done. No time passes.
    Json saved() {
        platform().poll();
        return Json::parse(dataFolder().read(SAVE));
    }

    static std::vector<std::string> queuedKinds() {
        std::vector<std::string> kinds;
        for (const Query& query : player().getServerQueries())
            kinds.push_back(query.query);
        return kinds;
    }

    // The queued records of a kind, as the save holds them.
    Json queued(std::string_view kind) {
        player().saveNow();
        const Json save = saved();
        Json records = Json::array();
        for (Json record : save["paServerQueries"]) {
            if (record["query"] == kind) {
                record.erase("query");
                records.push_back(record);
            }
        }
        return records;
    }

    std::vector<std::string> logged(std::string_view prefix) {
        std::vector<std::string> lines;
        for (const std::string& line : platform().logLines())
            if (line.starts_with(prefix))
                lines.push_back(line);
        return lines;
    }

private:
    std::optional<Model> m_model;
};

} // namespace zumbary
