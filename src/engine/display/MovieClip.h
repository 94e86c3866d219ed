// An image with several frames. It stands still until it is played, and then loops on the stage's
// animation clock, which pausing the tweens does not hold.
#pragma once

#include "engine/display/Image.h"

namespace zumbary {

class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, double framesPerSecond = 12);

    int numFrames() const { return static_cast<int>(m_frames.size()); }
    // Counted from 0; a number outside the frames gives the nearest.
    void setCurrentFrame(int frame);

    void play();
    void pause();

private:
    void advance(double seconds);

    std::vector<Texture> m_frames;
    double m_frameTime;
    double m_shownFor = 0;
    int m_current = 0;
};

} // namespace zumbary
