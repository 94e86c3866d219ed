// The bar at the top of the play screen: the level's honey meter on the left, its score on the right.
// Where honey no longer counts, only the score shows; the results dialog has one with only the meter.
#pragma once

#include "engine/display/Sprite.h"
#include "engine/tween/Tween.h"

namespace zumbary {

class Image;
class TextField;

class GameScore final : public Sprite {
public:
    // The kinds of EngGameCeremony.
    static constexpr int CEREMONY_SCORE = 0;
    static constexpr int CEREMONY_HONEY = 1;

    explicit GameScore(bool honeyMeterOnly = false);

    // The number shown counts up to the new total, which is returned.
    int AddScore(int points, double seconds = 0.5);
    void FinishAddScoreCeremony();
    void AddHoney(int honey, double seconds = 0.5);
    int GetScore() const { return m_score; }
    int GetHoney() const { return m_honey; }

    // Of the whole bar, whichever part of it shows.
    double GetBackgroundWidth() const { return m_bar.width; }
    double GetBackgroundHeight() const { return m_bar.height; }

    // Shows the meter at its final level. The clips move with the widget by themselves.
    void UpdateClipRect();
    // Counts the shown score, or drains the meter, down to nothing. The totals stay.
    void EngGameCeremony(int kind, double seconds);
    // For a new level, on the island that is active now.
    void Reset();
    void destroy() { dispose(); }

private:
    void HandleHoneyBubble(Image& bubble);
    void countTo(int score, double seconds);
    void fillTo(int honey, double seconds);

    Sprite& m_inner;
    Sprite* m_meter = nullptr;
    TextField* m_scoreText = nullptr;
    Rect m_bar;
    Rect m_fullMeter;
    Tween m_counting;
    Tween m_filling;
    int m_score = 0;
    int m_honey = 0;
    double m_shownScore = 0;
    double m_shownHoney = 0;
    bool m_honeyDisabled = false;
    bool m_meterOnly;
};

} // namespace zumbary
