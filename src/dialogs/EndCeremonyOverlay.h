// The results, which end every level. A win's honey and best score are stored as the dialog is built,
// so leaving early loses nothing; then a ceremony counts up the score, awards the medal and pours the
// honey. Won or lost, it ends with the leaderboard. Replay, Next and Map lead on.
#pragma once

#include "dialogs/Overlay.h"
#include "dialogs/ShareButtons.h"
#include "ui/Gauge.h"
#include "ui/Steps.h"

namespace zumbary {

class HoneyPour;
class LeaderboardPanel;
class ResultsTutorial;
class RuduRemark;
struct IslandInfo;

class EndCeremonyOverlay final : public Overlay {
public:
    void _buildOverlay(std::string_view ref) override;
    // Goes on to the next level, or to the map where an island's road ends.
    void _removeOverlay() override;

private:
    void takeWin(bool inTutorial);
    void addAwards();
    void addHoney(int inJar, bool inTutorial);
    void addButtons(bool inTutorial);
    void addLeaderboard();
    void addTutorial();

    // The ceremony, in order.
    void countScore();
    void settleScore();
    void stampHighScore();
    void awardMedal();
    void moveMedalAside();
    void bringJar();
    void bringMeter();
    void pourHoney();
    void clearHoney();
    void showLeaderboard();

    void showScore(double score);
    void next();
    // Whether the level after this one may be played straight away.
    bool roadGoesOn() const;
    ShareButtons::Texts shareTexts() const;

    // The level just played. The cursor moves on once the dialog has closed.
    int m_level = 0;
    const IslandInfo* m_island = nullptr;
    bool m_lastOfIsland = false;
    bool m_won = false;
    int m_score = 0;

    Steps<EndCeremonyOverlay> m_ceremony{*this};
    Gauge m_iDisplayedScore{*this, [this](double score) { showScore(score); }};
    bool m_bShowHighScoreBadge = false;

    RuduRemark* m_rudu = nullptr;
    LeaderboardPanel* m_leaderboard = nullptr;
    // After a win only.
    TextField* m_scoreLabel = nullptr;
    Image* m_highScoreBadge = nullptr;
    Image* m_medal = nullptr;
    ShareButtons* m_shareButtons = nullptr;
    Button* m_nextButton = nullptr;
    HoneyPour* m_honey = nullptr;          // Where the island still takes honey.
    ResultsTutorial* m_tutorial = nullptr; // After the first level.
};

} // namespace zumbary
