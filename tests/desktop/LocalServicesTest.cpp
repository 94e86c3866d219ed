#include "support/EngineFixture.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using testing::Contains;
using testing::ElementsAre;

using LocalServicesTest = EngineFixture;

TEST_F(LocalServicesTest, WithoutAFileNothingIsSupported) {
    EXPECT_FALSE(platform().socialNetwork() || platform().shareSheet() || platform().gameService() ||
                 platform().analytics());
}

TEST_F(LocalServicesTest, TheNetworkAnswersLaterAndOnlyAfterALogin) {
    // The first id is a number and the others are strings, yet all are reported as strings.
    restartEngine({.social = dataFolder().write("ada.json", R"({"id": 100, "name": "Ada",
        "friends": [{"id": "200", "name": "Ben"}, {"id": "300", "name": "Cy"}]})")});
    SocialNetwork& network = *platform().socialNetwork();
    std::vector<SocialReport> reports;
    std::vector<SocialData> data;
    network.initialise("", [&](SocialReport report, const SocialData& with) {
        reports.push_back(report);
        data.push_back(with);
    });

    // This request comes before the login, so it fails, but even the failure waits for step().
    network.requestProfile();
    network.authenticate("email");
    EXPECT_TRUE(reports.empty());
    step();
    network.requestProfile();
    network.requestFriends(false);
    network.showRequestDialog({"Help", "Two\nlines"});
    step();

    using enum SocialReport;
    ASSERT_THAT(reports, ElementsAre(RequestFailed, LoginSucceeded, RequestAnswered, RequestAnswered, DialogFinished));
    EXPECT_EQ(data[2].id, "100");
    EXPECT_FALSE(data[3].id);
    EXPECT_THAT(data[3].friends, ElementsAre("200", "300"));
    EXPECT_EQ(data[4].to, data[3].friends);
    // In the raw string \n is a backslash and an n: the log keeps the message on one line.
    EXPECT_THAT(platform().logLines(), Contains(R"(social: request "Help" "Two\nlines" to ["200","300"])"));
}

} // namespace
} // namespace zumbary
