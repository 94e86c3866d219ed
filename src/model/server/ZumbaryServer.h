// The open connection to the gateway, and the one place that names its remote methods. Every method
// takes texts only; the receiver gets the answer or the fault on a later frame.
#pragma once

#include "engine/io/RemotingConnection.h"

namespace zumbary {

class ZumbaryServer final {
public:
    using Text = const std::string&;

    explicit ZumbaryServer(std::string gateway) : m_connection(std::move(gateway)) {}

    void createAccount(Responder receiver);
    void retrieveStatus(Responder receiver, Text account);
    void retrieveExisting(Responder receiver, Text newAccount, Text oldAccount);
    void linkFacebook(Responder receiver, Text account, Text socialID, Text name);
    void checkStatus(Responder receiver, Text account, Text session, Text lastMessage);

    void currencyEarned(Responder receiver, Text account, Text coins);
    void updateProgress(Responder receiver, Text account, Text level);
    void updateDLCProgress(Responder receiver, Text account, Text level);
    void saveOverall(Responder receiver, Text account, Text progress);
    void updateHoney(Responder receiver, Text account, Text honey);
    void updateScores(Responder receiver, Text account, Text level, Text score);
    void getLeaderboards(Responder receiver, Text account, Text level);
    void achievementSuccess(Responder receiver, Text account, Text achievement);

    void updateFacebookFriends(Responder receiver, Text account, Text friends);
    void getFriendProgress(Responder receiver, Text account);
    void giftRequest(Responder receiver, Text account, Text socialID, Text name, Text type, Text amount, Text friends);
    void giftRetrieve(Responder receiver, Text socialID);
    void giftAccept(Responder receiver, Text gifts);

    // Nobody hears whether the line arrived.
    void log(Text line);

private:
    RemotingConnection m_connection;
};

} // namespace zumbary
