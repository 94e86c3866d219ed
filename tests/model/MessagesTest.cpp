/*
 * Passes server messages through the message manager and records the events it raises on the
 * stage. parseMessages queues what it can read, getNextMessage gives the id that is due or -1, and
 * showMessage raises the event for it. A question is then answered by setting stateYesNoStatus and
 * letting time pass.
 */
#include "model/ModelFixture.h"

namespace zumbary {
namespace {

using namespace Constants;
using Messages = ZumbaryMessageManager;

class MessagesTest : public ModelFixture {
protected:
    MessagesTest() {
        start();
        Messages::setEventInstance(stage());
        for (const FixedText type : {EVENT_SHOW_MESSAGE, EVENT_SHOW_BANNER, EVENT_NAVIGATE_TO})
            stage().addEventListener(
                type, stage(), [this, type](Event& event) { events.push_back(type + " " + event.get<std::string>()); });
        for (const FixedText type : {EVENT_SHOW_SERVERQUESTION, EVENT_SHOW_PROMO})
            stage().addEventListener(type, stage(), [this, type](Event& event) {
                // These two events carry an id rather than a text, so the button text is looked up
                // to have something to compare.
                events.push_back(type + " " + Messages::getMessageDetails<YesNoMessage>(event.get<int>())->yesText);
            });
    }

    std::vector<std::string> events;
};

TEST_F(MessagesTest, ReadableMessagesComeUpOnceEachInTheOrderOfTheirIds) {
    EXPECT_EQ(Messages::getNextMessage(), -1);
    // Ids 33, 34, 35 and 100 come up in that order although they arrive in another, and the second
    // 33 is dropped. An unknown type, a message without text and a bare number are skipped without
    // spoiling the rest.
    Messages::parseMessages(R"([
        {"id": 100, "type": "promo", "message": "Hats", "yes": "&pound;1"},
        {"id": "34", "type": "banner", "url": "http://pictures/a.png"},
        {"id": 33, "type": "standard", "message": "&pound;1 or &pound;2"},
        {"id": 33, "type": "standard", "message": "twin"},
        {"id": 35, "type": "yesno", "message": "Shop?"},
        {"id": 30, "type": "promo", "message": "Extra quest", "link": "dlc-01"},
        {"id": 31, "type": "banyesno", "message": "unknown"}, {"id": 32, "type": "standard"}, 7])"_json);

    // Showing a message must also take it off the queue, or this loop would not end.
    for (int id = Messages::getNextMessage(); id != -1; id = Messages::getNextMessage())
        Messages::showMessage(id);

    // &pound; is decoded in the message text but left as it is in the button text. A question
    // without its own button text gets Yes.
    EXPECT_THAT(events, ElementsAre("EVENT_SHOW_MESSAGE £1 or £2", "EVENT_SHOW_BANNER http://pictures/a.png",
                                    "EVENT_SHOW_SERVERQUESTION Yes", "EVENT_SHOW_PROMO &pound;1"));
    EXPECT_EQ(player().lastMessageReceived, 100);
}

TEST_F(MessagesTest, AYesFollowsTheLinkAndOnlyAWebAddressLeavesTheApp) {
    const auto answer = [this](const char* link, int choice) {
        Messages::parseMessages({{{"id", 5}, {"type", "promo"}, {"message", "Hats"}, {"link", link}}});
        Messages::showMessage(5);
        events.clear();
        // The status still holds the choice from the question before. Waiting before a new choice
        // is set shows that the old one is not taken for an answer.
        wait(1);
        EXPECT_THAT(events, IsEmpty()) << "the answer to the last question must not count";
        ServerQuery::state().stateYesNoStatus = choice;
        wait(1);
    };

    answer("shop-coins", ServerQuery::STATE_YESNO_CONFIRM);
    EXPECT_THAT(events, ElementsAre("EVENT_NAVIGATE_TO shop-coins"));
    answer("https://example.org/no", ServerQuery::STATE_YESNO_CANCEL);
    // The first five resemble web addresses but have a wrong scheme, a space or no host. The last
    // shows that the scheme may be in capitals.
    for (const char* link :
         {"file:///http", "--http://a", "httpx://a", "http://a b", "http://", "HTTPS://example.org/yes"})
        answer(link, ServerQuery::STATE_YESNO_CONFIRM);

    EXPECT_THAT(platform().openedLinks(), ElementsAre("HTTPS://example.org/yes"));
    EXPECT_EQ(logged("analytics: Promotion_Rejected").size(), 1U);
    // Counts shop-coins and the six links, so a yes is recorded even when its link is not opened.
    EXPECT_EQ(logged("analytics: Promotion_Followed").size(), 7U);
}

} // namespace
} // namespace zumbary
