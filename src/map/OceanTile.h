// One wave. It swells up somewhere around its island, drifts, fades away and comes back elsewhere, for as
// long as it exists.
#pragma once

#include "engine/display/Sprite.h"

namespace zumbary {

class MovieClip;

class OceanTile final : public Sprite {
public:
    // The index staggers the first appearance of an island's waves.
    OceanTile(Point islandCentre, int index);

private:
    void SetRandomWave();
    void FadeOutWave(double seconds);

    Point m_islandCentre;
    MovieClip& m_picture;
};

} // namespace zumbary
