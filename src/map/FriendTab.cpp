#include "map/FriendTab.h"

#include "ui/FacebookThumb.h"
#include "ui/Layout.h"
#include "ui/Pictures.h"

namespace zumbary {
namespace {

constexpr double FACE_SIZE = 106;
// The frame's corners are round: the picture's must stay under it.
constexpr double FACE_INSET = 8;

} // namespace

void FriendTab::addFriend(std::string_view socialId, bool isPlayer) {
    setName(isPlayer ? "playerFace" : "friendFace");
    FacebookThumb& thumb = add<FacebookThumb>();
    thumb.setPosition(scaled(FACE_INSET, FACE_INSET));
    thumb.setSize(scaled(FACE_SIZE - 2 * FACE_INSET));
    scaleToWidth(add<Image>(mapTexture(isPlayer ? "FrameRed" : "FrameBlue")), scaled(FACE_SIZE));
    thumb.addUser(socialId, [this] { revealFriend(); });
}

} // namespace zumbary
