/*
 * Offers the two share buttons and follows a post to its end. A tap asks m_compose for the texts,
 * hands them to the service and starts a poll, whose callback reads the outcome once the service
 * reports that it has finished. Each service has its own poll, so following one post doesn't
 * replace the other.
 */
#include "dialogs/ShareButtons.h"

#include "catalogue/Achievements.h"
#include "dialogs/Overlay.h"
#include "model/profile/ZumbaryPlayer.h"
#include "model/services/FacebookConnection.h"
#include "model/services/TwitterConnection.h"
#include "model/services/ZumbaryFlurry.h"
#include "ui/Pictures.h"

namespace zumbary {

ShareButtons::ShareButtons(double distance, std::function<Texts()> compose, Callback onFeedPosted)
    : m_compose(std::move(compose)), m_onFeedPosted(std::move(onFeedPosted)) {
    // Half the distance to either side keeps the origin midway: for 200, the buttons stand at -100
    // and 100.
    addButton("Facebook", -distance / 2, FacebookConnection::isSupported(), [this] { postToFeed(); });
    addButton("Twitter", distance / 2, TwitterConnection::isSupported(), [this] { sendShortMessage(); });
}

void ShareButtons::addButton(const std::string& picture, double x, bool supported, Callback share) {
    Button& button = addPictureButton(*this, picture, {x, 0});
    button.setEnabled(supported);
    Overlay::onPress(button, std::move(share));
}

void ShareButtons::postToFeed() {
    Texts texts = m_compose();
    FacebookConnection::share({.name = std::move(texts.name),
                               .caption = std::move(texts.caption),
                               .link = Constants::ZUMBARY_GAME_LINK,
                               .picture = Constants::ZUMBARY_GAME_ICON});
    m_feedPost.start(FacebookConnection::isPostFinished, [this] {
        const bool posted = FacebookConnection::isPostSuccessful();
        // A failed post is still reported to the statistics, but brings neither the reward nor the
        // caller's callback.
        if (posted)
            rewardPost();
        ZumbaryFlurry::sharedOnFacebook(posted);
        // The callback is optional, and calling an empty std::function would throw.
        if (posted && m_onFeedPosted)
            m_onFeedPosted();
    });
}

void ShareButtons::sendShortMessage() {
    // The parts are joined without blanks, so any separation has to come from the texts
    // themselves.
    TwitterConnection::share(m_compose().shortMessage + TextLibrary::SHARE_TAG + Constants::ZUMBARY_GAME_LINK);
    m_shortMessage.start(TwitterConnection::isPostFinished, [this] {
        if (TwitterConnection::isPostSuccessful())
            rewardPost();
    });
}

void ShareButtons::rewardPost() {
    ZumbaryPlayer& player = ZumbaryPlayer::RetInstance();
    if (player.bLevelSuccess)
        player.SetAchievementProgress(this, AchievementRef::Show_Off, 1);
}

} // namespace zumbary
