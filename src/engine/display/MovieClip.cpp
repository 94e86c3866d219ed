/*
 * Steps through a list of textures as the stage's animation clock passes elapsed seconds to
 * `advance`.
 */
#include "engine/display/MovieClip.h"

#include "engine/Engine.h"
#include "engine/display/Stage.h"

namespace zumbary {

// The base class is built first, so it copies the first frame before the list is moved; an empty
// list throws.
MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : Image(frames.at(0)), m_frames(std::move(frames)), m_frameTime(1 / framesPerSecond) {}

void MovieClip::setCurrentFrame(int frame) {
    m_current = std::clamp(frame, 0, numFrames() - 1);
    setTexture(m_frames[m_current]);
}

void MovieClip::play() {
    Engine::get().stage().animate(*this, [this](double seconds) { advance(seconds); });
}

void MovieClip::pause() {
    Engine::get().stage().stopAnimating(*this);
}

void MovieClip::advance(double seconds) {
    // Left-over time is carried on: at 12 frames a second, 0.2 seconds move two frames and leave
    // about 0.033.
    for (m_shownFor += seconds; m_shownFor >= m_frameTime; m_shownFor -= m_frameTime)
        setCurrentFrame((m_current + 1) % numFrames());
}

} // namespace zumbary
