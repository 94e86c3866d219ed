#include "map/MapScene.h"

#include "ui/Layout.h"
#include "ui/SpeechBubble.h"

namespace zumbary {
namespace {

constexpr double LINE_DELAY = 0.6;
// The lines are short: the small bubble holds them and leaves the island in view.
constexpr double TEXT_SIZE = 66;

} // namespace

MapScene::MapScene(const MapParts& map) : m_map(map) {
    setTouchable(false);
}

SceneCharacter& MapScene::addCharacter(const SceneCharacter::Role& role) {
    SceneCharacter& character = add<SceneCharacter>(role);
    character.setX(Constants::realWidth - character.width() / 2);
    // Only Rudu is drawn looking right.
    if (&role == &SceneCharacter::RUDU)
        character.setScaleX(-1);
    return character;
}

void MapScene::enterAndSay(SceneCharacter& speaker, std::string_view line, double seconds) {
    speaker.enter(SLIDE_TIME);
    m_pendingLine.start(LINE_DELAY, [this, &speaker, line, seconds] { say(speaker, line, seconds); });
}

void MapScene::say(const SceneCharacter& speaker, std::string_view line, double seconds) {
    m_pendingLine.cancel();
    if (!m_SpeechBubble) {
        m_SpeechBubble = addChildAt(make<SpeechBubble>(), 0);
        m_SpeechBubble->setTextSize(TEXT_SIZE);
        m_SpeechBubble->setPosition(Point{speaker.x(), speaker.restingY()} + scaled(speaker.role().bubbleOffset));
    }
    m_SpeechBubble->ShowSpeechBubble(line, seconds);
}

void MapScene::hideBubble() {
    if (m_SpeechBubble)
        m_SpeechBubble->HideSpeechBubble();
}

void MapScene::leave(SceneCharacter& speaker, double seconds) {
    speaker.leave(seconds);
    m_pendingLine.cancel();
    hideBubble();
    // It fades as well, in case it is between two lines and about to open again.
    if (SpeechBubble* bubble = std::exchange(m_SpeechBubble, nullptr).get())
        tween(*bubble, SpeechBubble::SPEECHBUBBLE_ANIMATE_TIME, Ease::SineIn).alpha(0).onComplete([bubble] {
            bubble->dispose();
        });
}

} // namespace zumbary
