/*
 * Plays the game through in a fixed order, then prints and checks what was reached. Each play of a
 * level goes through playOnce(), which counts it, limits the plays of that level and restarts the
 * game at intervals through the profile watch. The phases build on one another: both roads come
 * before the visit to the shop, and replays then bring in the missing gold medals and the last
 * achievement. Progress is read from the player's profile, while plays, restarts and ceremonies
 * are counted here.
 */
#include "playtest/campaign/Campaign.h"

#include "catalogue/Constants.h"
#include "map/SceneCharacter.h"
#include "model/profile/ZumbaryPlayer.h"
#include "playtest/driver/ProfileWatch.h"
#include "playtest/driver/Traveller.h"

#include <ostream>
#include <set>

namespace zumbary {

using namespace Constants;

namespace {

// It shares no factor with an island's ten levels, so the restarts fall on every one of them.
constexpr int PLAYS_BETWEEN_RESTARTS = 7;
constexpr double SECONDS_AWAY = 9 * 3600;
constexpr int MOST_PLAYS_OF_A_LEVEL = 60;

// Those that take a deliberate feat or a friend are earned in the flow tests.
constexpr std::array EARNED_ON_THE_WAY{
    AchievementRef::Speedy_Bee, AchievementRef::Hot_Shot,      AchievementRef::Veteran,
    AchievementRef::Centurian,  AchievementRef::Super_Scorer,  AchievementRef::Mega_Scorer,
    AchievementRef::No_Swaps,   AchievementRef::Oozy_Goodness, AchievementRef::Golden_Touch,
    AchievementRef::Fort_Knox,  AchievementRef::Fancy_Dress,   AchievementRef::Upgraded,
    AchievementRef::Palatial,   AchievementRef::Drop_Out,      AchievementRef::All_Swapped_Out,
    AchievementRef::Trick_Shot,
};

ZumbaryPlayer& player() {
    return ZumbaryPlayer::RetInstance();
}

bool achieved(std::string_view ref) {
    return player().GetAchievementsSaveData(ref).bComplete;
}

bool hasGold(int id) {
    return player().GetLevelSaveData(id).iPerformanceRank == PLAYER_PERFORMANCE_GOLD;
}

void require(bool met, const std::string& fault) {
    if (!met)
        throw std::runtime_error(fault);
}

class Campaign final {
public:
    explicit Campaign(const PlaytestOptions& options) : m_game(options) {}

    void play() {
        m_game.explainingFailure([this] {
            awaitProfile();
            require(!player().GetLevelSaveData(0).bPlayed, "the campaign needs an empty data folder");
            followRoad(false);
            followRoad(true);
            collectRoyalty();
            winGold();
            fireRemainingFlowers();
            returnToMap();
            // After this last restart, report() reads a profile that has been loaded from disk
            // again, not the one that was played in memory.
            restart();
        });
    }

    // Prints before it checks, so a campaign that falls short still shows how far it came.
    void report(std::ostream& out) {
        int won = 0;
        int gold = 0;
        for (int id = 0; id < NUM_LEVELS; ++id) {
            won += player().GetLevelSaveData(id).bCompleted ? 1 : 0;
            gold += hasGold(id) ? 1 : 0;
        }
        const bool royalty = player().GetPlayerSaveData().bCustomGear[CUSTOM_GEAR_08];
        out << "tutorial " << (player().GetTutorialCompleted() ? "completed" : "open") << "\nlevels " << won
            << "\ngold " << gold << "\nceremonies " << m_celebrated.size() << "\nroyalty "
            << (royalty ? "unlocked" : "locked") << "\nplays " << m_plays << "\nrestarts " << m_restarts << "\nminutes "
            << std::lround(m_game.secondsPlayed() / 60) << "\nachievements";
        for (const AchievementInfo& achievement : ACHIEVEMENTS)
            if (achieved(achievement.ref))
                out << ' ' << achievement.ref.str();
        out << std::endl;

        require(player().GetTutorialCompleted() && won == NUM_LEVELS && royalty, "the game is not complete");
        require(m_celebrated.size() == NUM_ISLANDS, "an island had no ceremony");
        for (const FixedText ref : EARNED_ON_THE_WAY)
            require(achieved(ref), ref + " was not earned");
    }

private:
    void followRoad(bool extraQuest) {
        while (const auto id = Traveller::nextLevel(extraQuest)) {
            playOnce(*id);
            // playOnce() may just have restarted the game, so a ceremony that is due has to
            // outlast a restart.
            if (player().GetIslandCompleteCeremony())
                celebrate();
        }
    }

    void celebrate() {
        const std::string island = player().GetActiveIsland();
        m_traveller.headForMap();
        const Target host = Target::named(
            std::string((findIsland(island)->dlc ? SceneCharacter::VAVIV : SceneCharacter::GLAD_BEN).picture));
        // Seeing the host shows that the ceremony began. The flag is checked only after the return
        // to the map, when it must be down.
        m_traveller.moveUntil("the ceremony of " + island, [&] { return m_game.shows(host); });
        returnToMap();
        require(!player().GetIslandCompleteCeremony(), "the ceremony of " + island + " does not end");
        m_celebrated.insert(island);
    }

    // The gear must still be locked here, or the visit would prove nothing. Whether it has been
    // unlocked is checked in report(), after the last restart.
    void collectRoyalty() {
        require(!player().GetPlayerSaveData().bCustomGear[CUSTOM_GEAR_08], "Royalty was unlocked before the shop");
        returnToMap();
        m_game.tap(Target::named("shopButton"));
        m_game.expect(Target::text(OVERLAY_SHOP));
        m_game.wait(1);
    }

    void winGold() {
        // A level that already has gold is passed over, and the limit in playOnce() ends the loop
        // for one that does not get it.
        for (int id = 0; id < NUM_LEVELS; ++id)
            while (!hasGold(id))
                playOnce(id);
    }

    void fireRemainingFlowers() {
        // Goes round all the levels, from the last back to 0, until Veteran is earned. These plays
        // count towards the same limit, so the loop cannot go on for ever.
        for (int id = 0; !achieved(AchievementRef::Veteran); id = (id + 1) % NUM_LEVELS)
            playOnce(id);
    }

    // Returns with its results open, unless a restart was due.
    void playOnce(int id) {
        const std::string name = "the level with id " + std::to_string(id);
        // The count goes up before the play and covers all phases of the campaign: the 60th play
        // of a level is still allowed, the 61st throws.
        require(++m_playsOf.at(id) <= MOST_PLAYS_OF_A_LEVEL, name + " is too hard");
        m_traveller.headForLevel(id);
        // The results of the play before may still be open. Without this wait they would satisfy
        // the next one at once, and no level would be played.
        m_traveller.moveUntil(name, [this] { return !m_traveller.seesResults(); });
        m_traveller.moveUntil("the results of " + name, [this] { return m_traveller.seesResults(); });
        if (++m_plays % PLAYS_BETWEEN_RESTARTS == 0)
            restart();
    }

    void returnToMap() {
        m_traveller.headForMap();
        m_traveller.moveUntil("the map", [this] { return m_traveller.isOnMap(); });
    }

    void restart() {
        m_watch.restart(SECONDS_AWAY);
        ++m_restarts;
    }

    void awaitProfile() {
        m_traveller.moveUntil("the title", [] { return player().bLoadingComplete(); });
    }

    // Declared before the traveller and the watch, since both are built from it and must be
    // destroyed first.
    Playtest m_game;
    Traveller m_traveller{m_game};
    ProfileWatch m_watch{m_game};
    std::set<std::string> m_celebrated;
    std::array<int, NUM_LEVELS> m_playsOf{};
    int m_plays = 0;
    int m_restarts = 0;
};

} // namespace

void playCampaign(const PlaytestOptions& options, std::ostream& out) {
    Campaign campaign(options);
    campaign.play();
    campaign.report(out);
}

} // namespace zumbary
