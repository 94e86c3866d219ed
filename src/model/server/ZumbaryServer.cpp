/*
 * Turns each request into one remoting call: a remote method name, a list of texts in fixed order,
 * and the receiver, which is moved into the connection. Nothing is kept between calls, so no order
 * among them is enforced here. Some remote names differ from the C++ ones, as with giftRequest and
 * addUserGifts, so a rename on this side must leave the strings alone.
 */
#include "model/server/ZumbaryServer.h"

namespace zumbary {

void ZumbaryServer::createAccount(Responder receiver) {
    m_connection.call("request.createAccount", {}, std::move(receiver));
}

void ZumbaryServer::retrieveStatus(Responder receiver, Text account) {
    m_connection.call("request.retrieveStatus", {account}, std::move(receiver));
}

// The new account goes first. Both are plain texts, so swapped arguments would still compile.
void ZumbaryServer::retrieveExisting(Responder receiver, Text newAccount, Text oldAccount) {
    m_connection.call("request.retrieveExisting", {newAccount, oldAccount}, std::move(receiver));
}

void ZumbaryServer::linkFacebook(Responder receiver, Text account, Text socialID, Text name) {
    m_connection.call("request.linkFacebook", {account, socialID, name}, std::move(receiver));
}

// Sends the last message along with the account and session, under the remote name
// checkMessageStatus.
void ZumbaryServer::checkStatus(Responder receiver, Text account, Text session, Text lastMessage) {
    m_connection.call("request.checkMessageStatus", {account, session, lastMessage}, std::move(receiver));
}

void ZumbaryServer::currencyEarned(Responder receiver, Text account, Text coins) {
    m_connection.call("request.currencyEarned", {account, coins}, std::move(receiver));
}

void ZumbaryServer::updateProgress(Responder receiver, Text account, Text level) {
    m_connection.call("request.updateProgress", {account, level}, std::move(receiver));
}

void ZumbaryServer::updateDLCProgress(Responder receiver, Text account, Text level) {
    m_connection.call("request.updateDLCProgress", {account, level}, std::move(receiver));
}

// The progress travels as one text, exactly as the caller built it.
void ZumbaryServer::saveOverall(Responder receiver, Text account, Text progress) {
    m_connection.call("request.saveOverall", {account, progress}, std::move(receiver));
}

void ZumbaryServer::updateHoney(Responder receiver, Text account, Text honey) {
    m_connection.call("request.updateHoney", {account, honey}, std::move(receiver));
}

// Level comes before score: account 7 with 3400 points on level 12 is sent as "7", "12", "3400".
void ZumbaryServer::updateScores(Responder receiver, Text account, Text level, Text score) {
    m_connection.call("request.updateScores", {account, level, score}, std::move(receiver));
}

void ZumbaryServer::getLeaderboards(Responder receiver, Text account, Text level) {
    m_connection.call("request.getLeaderboards", {account, level}, std::move(receiver));
}

void ZumbaryServer::achievementSuccess(Responder receiver, Text account, Text achievement) {
    m_connection.call("request.achievementSuccess", {account, achievement}, std::move(receiver));
}

void ZumbaryServer::updateFacebookFriends(Responder receiver, Text account, Text friends) {
    m_connection.call("request.updateFacebookFriends", {account, friends}, std::move(receiver));
}

void ZumbaryServer::getFriendProgress(Responder receiver, Text account) {
    m_connection.call("request.getFriendProgress", {account}, std::move(receiver));
}

// Six texts in a row, which the compiler cannot tell apart. Type and amount stand between the
// sender's name and the friends, and the friends are a single text, not a list of arguments.
void ZumbaryServer::giftRequest(Responder receiver, Text account, Text socialID, Text name, Text type, Text amount,
                                Text friends) {
    m_connection.call("request.addUserGifts", {account, socialID, name, type, amount, friends}, std::move(receiver));
}

// Looks gifts up by social id; the account is not sent.
void ZumbaryServer::giftRetrieve(Responder receiver, Text socialID) {
    m_connection.call("request.getUserGifts", {socialID}, std::move(receiver));
}

// Neither account nor social id goes along, so the text alone has to say which gifts are meant.
void ZumbaryServer::giftAccept(Responder receiver, Text gifts) {
    m_connection.call("request.acceptUserGifts", {gifts}, std::move(receiver));
}

// The only call that passes no receiver, and it adds no account, so the line itself must hold
// anything that is to identify its sender.
void ZumbaryServer::log(Text line) {
    m_connection.call("request.log", {line});
}

} // namespace zumbary
