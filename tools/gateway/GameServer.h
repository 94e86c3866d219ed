// The rules of a small game server with its state in memory: enough for players to link, compare
// scores and exchange gifts. It checks no identity and is for tests only.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace zumbary {

struct GameServer {
    struct Account {
        int session = 1;
        std::string fbid;
        std::string name;
        int coins = -1; // until the game reports them
        int honey = 0;
        int level = 0;
        int dlcLevel = 0;
        std::string progress; // the game's own report, kept as it came
        std::set<std::string> friends;
        std::map<int, int> scores; // the best, by level id
        std::set<std::string> achievements;
    };

    struct Gift {
        std::string to;
        std::string fbid; // the sender
        std::string name;
        int type = 0;   // 0 coins, 1 honey
        int amount = 0; // below 0 for a request
    };

    // The JSON answer to a method of the service, named without "request.".
    std::string answer(const std::string& method, const std::vector<std::string>& arguments);

    // Adds an account that is linked already, such as a friend's.
    Account& addPlayer(const std::string& fbid, const std::string& name);
    // Null when no account is linked to that id.
    Account* findPlayer(const std::string& fbid);

    std::map<int, Account> accounts;
    std::vector<Gift> gifts;
    int linkBonus = 0; // coins
    // What a status check is told. Of the messages, a JSON list, it gets those it has not shown yet.
    int latestVersion = 0;
    std::string versionMessage = "A new version is out. Would you like to get it?";
    std::string messages = "[]";
};

} // namespace zumbary
