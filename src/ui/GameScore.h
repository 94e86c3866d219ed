// The bar at the top of the play screen: the level's honey meter on the left, its score on the right.
// Where honey no longer counts, only the score shows; the results dialog has one with only the meter.
#pragma once

#include "engine/display/Sprite.h"
#include "ui/Gauge.h"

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
    void showScore(double score);
    void showHoney(double honey);

    Sprite& m_inner;
    Sprite* m_meter = nullptr;
    TextField* m_scoreText = nullptr;
    Rect m_bar;
    Rect m_fullMeter;
    Gauge m_shownScore{*this, [this](double score) { showScore(score); }};
    Gauge m_shownHoney{*this, [this](double honey) { showHoney(honey); }};
    int m_score = 0;
    int m_honey = 0;
    bool m_honeyDisabled = false;
    bool m_meterOnly;
};

} // namespace zumbary
