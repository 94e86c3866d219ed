// The jar of the honey from all levels, with a marker at an island's target. It only shows: it never
// changes the profile. Its origin is its top left corner, and it takes no touches.
#pragma once

#include "engine/display/Sprite.h"
#include "ui/Gauge.h"

namespace zumbary {

class Image;

class HoneyJar final : public Sprite {
public:
    static constexpr double HONEY_FILL_SPEED = 1.5; // Seconds.

    HoneyJar();

    // The marker comes down from the top.
    void SetTargetMarker(int honeyTarget, double seconds = 1);
    // Pours honey in, audibly unless it is immediate.
    void AddHoney(int honey, bool immediate = false);
    // Adds the profile's honey at once.
    void LoadGlobalHoney();
    void ClearHoney();
    // Drains the gold, while the jar remembers its total.
    void EmptyHoneyJar(double seconds = 3);
    // Fits the gold to its level. The clip moves with the jar by itself.
    void UpdateClipRect();
    void destroy() { dispose(); }

private:
    void onDispose() override { stopPouring(); }
    void stopPouring();
    double yOf(double honey) const;

    Sprite& m_fill;
    Rect m_fillArea;
    Image* m_marker = nullptr;
    Gauge m_level{*this, [this](double) { UpdateClipRect(); }};
    Tween m_pouring;
    int m_total = 0;
    bool m_sounding = false;
};

} // namespace zumbary
