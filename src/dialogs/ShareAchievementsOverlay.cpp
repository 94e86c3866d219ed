/*
 * Builds the dialog that celebrates new achievements: a congratulation chosen by their number, a
 * badge for each, the share buttons and Rudu's remark. The list is looked up afresh from
 * Constants::newlyAchieved by the heading, by the badges and by the text of a post. Because the
 * post is composed at the tap, that list has to stay as it is while the dialog is open, or the
 * post will differ from the badges.
 */
#include "dialogs/ShareAchievementsOverlay.h"

#include "dialogs/OverlayGridItem.h"
#include "dialogs/RuduRemark.h"
#include "dialogs/ShareButtons.h"
#include "model/profile/ZumbaryPlayer.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"
#include "ui/Text.h"
#include "ui/TutorialPointer.h"

namespace zumbary {
namespace {

using namespace TextLibrary;

// Shares of the frame's width or height.
constexpr double CONGRATS_SCALE_WIDTH = 0.8;
constexpr double CONGRATS_SCALE_HEIGHT = 0.12;
constexpr double CONGRATS_OFFSET_Y = 0.1;
constexpr double ACHIEVEMENT_SCALE_WIDTH = 0.2; // At most, in a row of three or more.
constexpr double ROW_Y = 0.31;
constexpr double PAIR_DISTANCE = 0.44;
constexpr double FACEBOOK_OFFSET_X = 0.4;
constexpr double TWITTER_OFFSET_X = 0.6;
constexpr double SHARE_BUTTONS_Y = 0.645;
constexpr double RUDU_OFFSET_X = 0.75;
constexpr double RUDU_OFFSET_Y = 0.675;

constexpr double CONGRATS_TEXT_SIZE = 56;
constexpr double FULL_BADGE_SCALE = 1.35;
constexpr double FULL_TEXT_WIDTH = 350;
constexpr double ROW_TEXT_WIDTH = 240;
constexpr double RAYS_WIDTH = 420; // Before the badge is scaled.
constexpr double POINTER_DROP = 110;

constexpr std::array CONGRATULATIONS{
    SHAREOVERLAY_CONGRATS_01, SHAREOVERLAY_CONGRATS_02, SHAREOVERLAY_CONGRATS_03, SHAREOVERLAY_CONGRATS_04,
    SHAREOVERLAY_CONGRATS_05, SHAREOVERLAY_CONGRATS_06, SHAREOVERLAY_CONGRATS_07, SHAREOVERLAY_CONGRATS_08,
    SHAREOVERLAY_CONGRATS_09, SHAREOVERLAY_CONGRATS_10, SHAREOVERLAY_CONGRATS_11, SHAREOVERLAY_CONGRATS_12,
    SHAREOVERLAY_CONGRATS_13, SHAREOVERLAY_CONGRATS_14, SHAREOVERLAY_CONGRATS_15, SHAREOVERLAY_CONGRATS_16,
    SHAREOVERLAY_CONGRATS_17, SHAREOVERLAY_CONGRATS_18, SHAREOVERLAY_CONGRATS_19, SHAREOVERLAY_CONGRATS_20,
    SHAREOVERLAY_CONGRATS_21, SHAREOVERLAY_CONGRATS_22, SHAREOVERLAY_CONGRATS_23, SHAREOVERLAY_CONGRATS_24,
};

std::vector<const AchievementInfo*> newAchievements() {
    std::vector<const AchievementInfo*> achievements;
    // References without a catalogue entry are left out, so the count used for the heading and the
    // layout is that of the entries found.
    for (const std::string& ref : Constants::newlyAchieved)
        if (const AchievementInfo* achievement = Constants::findAchievement(ref))
            achievements.push_back(achievement);
    return achievements;
}

FixedText getCongratsText(std::size_t count) {
    // One achievement picks the first text, 24 pick the last. Zero or more than 24 give an empty
    // text, which keeps the index within the array.
    return count >= 1 && count <= CONGRATULATIONS.size() ? CONGRATULATIONS[count - 1] : FixedText();
}

std::string shareText() {
    const auto achievements = newAchievements();
    if (achievements.size() == 1)
        return ACHIEVEMENT_OVERLAY_SINGLESHARE_01 + " " + achievements[0]->name + " " +
               ACHIEVEMENT_OVERLAY_SINGLESHARE_02;

    std::string text = ACHIEVEMENT_OVERLAY_MULTIPLESHARE_01;
    for (std::size_t index = 0; index < achievements.size(); ++index) {
        // The first name has nothing before it, the last one gets the joining word and those
        // between get a comma. Three names come out as "A, B", then the joining word, then "C";
        // two names have no comma.
        if (index > 0)
            text += index + 1 < achievements.size() ? ", " : " " + ACHIEVEMENT_OVERLAY_MULTIPLESHARE_02 + " ";
        text += achievements[index]->name;
    }
    return text + " " + ACHIEVEMENT_OVERLAY_MULTIPLESHARE_03;
}

} // namespace

void ShareAchievementsOverlay::_buildOverlay(std::string_view ref) {
    Overlay::_buildOverlay(ref);
    addText(*this, frameBox(CONGRATS_SCALE_WIDTH, CONGRATS_OFFSET_Y, CONGRATS_SCALE_HEIGHT),
            getCongratsText(newAchievements().size()), whiteText(CONGRATS_TEXT_SIZE));
    addBadges();

    ShareButtons& share = add<ShareButtons>((TWITTER_OFFSET_X - FACEBOOK_OFFSET_X) * overlayWidth, [] {
        // The same sentence serves as the feed's caption and as the short message.
        const std::string text = shareText();
        return ShareButtons::Texts{ACHIEVEMENT_OVERLAY_SHARE_TITLE, text, text};
    });
    share.setPosition(framePoint(0.5, SHARE_BUTTONS_Y));

    RuduRemark& rudu = add<RuduRemark>();
    rudu.setPosition(framePoint(RUDU_OFFSET_X, RUDU_OFFSET_Y));
    rudu.sayAtOnce(ACHIEVEMENT_POPUP_01);

    // At this stage of the tutorial a pointer below the close button shows the player the way on.
    if (ZumbaryPlayer::RetInstance().tutorialStage() == Constants::TUTORIAL_STAGE_02_LEVEL) {
        const Rect closeButton = m_CloseBtn->bounds();
        add<TutorialPointer>().ShowPointer(TutorialPointer::POINTER_DIRECTION_UP, closeButton.centre().x,
                                           closeButton.bottom() + scaled(POINTER_DROP));
    }
}

// One or two are shown in full. More shrink into a row, with their names only.
void ShareAchievementsOverlay::addBadges() {
    const auto achievements = newAchievements();
    const double count = static_cast<double>(achievements.size());
    const bool inRow = count > 2;
    // Badges take 0.2 of the frame's width until there are more than three; six get 1/8 each. The
    // added 2 keeps room at the sides and also avoids dividing by zero for an empty list.
    const double rowWidth = overlayWidth * std::min(ACHIEVEMENT_SCALE_WIDTH, 1 / (count + 2));
    // In a row the gap is a badge's width divided by the count. Three badges are 0.2 wide and
    // 0.267 apart, so the row spans about 0.73 of the frame. A pair stands at a fixed distance.
    const double pitch = inRow ? rowWidth + rowWidth / count : PAIR_DISTANCE * overlayWidth;

    Point top = framePoint(0.5, inRow ? ROW_Y : CONGRATS_OFFSET_Y + CONGRATS_SCALE_HEIGHT);
    // Moves from the middle to the first badge's centre: nothing for one badge, half a pitch for
    // two, a whole pitch for three.
    top.x -= pitch * (count - 1) / 2;
    for (const AchievementInfo* achievement : achievements) {
        OverlayGridItem& cell = add<OverlayGridItem>(*achievement, scaled(inRow ? ROW_TEXT_WIDTH : FULL_TEXT_WIDTH));
        // The rays go to the bottom of the cell's children, or they would cover the icon. As part
        // of the cell they are scaled along with it.
        cell.setChildIndex(addSunburst(cell, cell.panelBounds().centre(), RAYS_WIDTH), 0);
        cell.SetCompleted();
        cell.setTouchable(false);
        // With the pivot at the middle of the panel's top edge, the position means the same point
        // at whatever scale follows.
        cell.setPivot(cell.panelBounds().centre().x, 0);
        cell.setPosition(top);
        // A row badge is scaled so that its panel, not its wider text, fills the computed width.
        cell.setScale(inRow ? rowWidth / cell.panelBounds().width : FULL_BADGE_SCALE);
        // Passing false keeps the name and hides the description alone.
        if (inRow)
            cell.hideText(false);
        // Flattening waits until the cell's children and look are final.
        cell.flatten();
        top.x += pitch;
    }
}

} // namespace zumbary
