/*
 * Plays a scripted tour through the game on a virtual screen and prints how long its frames take.
 * A save with every level finished is prepared first, then `Tour` drives a `TimedGame` from the
 * daily reward to the map, through a level and on to a crowded board. The actions run inside
 * `stretch`, which reports the worst frame, or `scene`, which also compares the game's drawing
 * with a bare repeat of it. Both take the frames out of the game and add them to one list, from
 * which the closing `all` figures come.
 */
#include "app/MenuController.h"
#include "catalogue/Constants.h"
#include "model/levels/LevelData.h"
#include "model/profile/ZumbaryPlayer.h"
#include "playtest/bench/Bench.h"
#include "playtest/bench/TimedGame.h"
#include "playtest/bench/VirtualScreen.h"
#include "playtest/driver/LevelPlayer.h"
#include "playtest/driver/Playtest.h"
#include "ui/Requests.h"

namespace zumbary {

namespace {

using namespace Constants;
using Frame = TimedGame::Frame;

// Seconds.
constexpr double DIALOG_TIME = 1;
constexpr double SWIPE_TIME = 0.4;
constexpr double COASTING_TIME = 0.5;
constexpr double RESULTS_TIME = 6;

constexpr int LEVEL = 110; // Soon won, with a great many flowers falling at once.
constexpr Point SEA{20, 150};

// `name` begins the printed figures, and `ref` is what the overlay is requested by.
struct NamedDialog {
    const char* name;
    std::string_view ref;
};

constexpr NamedDialog MAP_DIALOGS[] = {
    {"options", OVERLAY_OPTIONS},    {"inbox", OVERLAY_GIFT},           {"invitation", OVERLAY_INVITE},
    {"shop", OVERLAY_SHOP},          {"need_coins", OVERLAY_NEEDCOINS}, {"island_ticket", OVERLAY_ISLANDTICKET},
    {"before_level", OVERLAY_LEVEL},
};

// The most to draw on the map, and the longest save.
void finishEveryLevel(ZumbaryPlayer& player) {
    TutorialSaveData& tutorial = player.GetTutorialSaveData();
    tutorial.m_iActiveTutorialStage = TUTORIAL_COMPLETED;
    tutorial.m_bTutorialSwipeUnderBar = true;
    for (const TutorialFlag& flag : ACCOUNT_TUTORIAL_FLAGS)
        tutorial.*flag.shown = true;
    // Fields that are not named here get their default values.
    for (int id = 0; id < NUM_LEVELS; ++id)
        player.GetLevelSaveData(id) = {.bPlayed = true, .bCompleted = true, .bUnlocked = true, .iHighScore = 5000};
    for (const IslandInfo& island : ISLAND_DATA)
        player.GetIslandSaveData(island.name).bComplete = true;
    player.SetActiveIsland(ISLAND_DATA[4].name);
}

// Fuller than any level begins, and of so many colours that few shots clear anything.
ZumbaryLevel fullBoard() {
    constexpr int ROWS = 12;
    return {.StartingGrid = randomFlowers(ROWS, NUM_FLOWER_TYPES)};
}

// Picks the frame with the largest `field` and returns that value: 2, 6 and 4 give 6. There must
// be at least one frame.
template <auto field>
double worst(const std::vector<Frame>& frames) {
    return std::ranges::max(frames, {}, field).*field;
}

// 2, 6 and 4 give 4. Here too `frames` must not be empty, or the division is by zero.
template <auto field>
double mean(const std::vector<Frame>& frames) {
    double sum = 0;
    for (const Frame& frame : frames)
        sum += frame.*field;
    return sum / static_cast<double>(frames.size());
}

// One visit to every screen and dialog. Each stretch of it is reported under a name of its own, and every
// frame counts towards the worst of all.
class Tour final {
public:
    explicit Tour(const GameOptions& options) : m_game(options) {}

    // The order matters: each step starts from the screen on which the one before it ended. The
    // tap on the banner belongs to no stretch, but its frames still count towards `all`.
    void run() {
        m_game.tap(Target::named("BannerPlay"));
        stretch("daily_reward", [this] {
            m_game.tap(Target::text(TextLibrary::DAILY_REWARD_OVERLAY_COLLECT));
            m_game.locate(Target::named("awardsButton"));
        });
        visitMap();
        playLevel();
        playFullBoard();
        printWorst("all", m_frames);
        printFigure("all_draw_calls", worst<&Frame::drawCalls>(m_frames));
    }

private:
    void visitMap() {
        // Lets the minimum interval between saves pass, then saves within a frame so that the work
        // is timed. The last wait takes in frames after the save, in case some of the cost falls
        // there.
        stretch("save", [this] {
            m_game.wait(SaveThrottle::MIN_SAVE_INTERVAL);
            inNextFrame([] { ZumbaryPlayer::RetInstance().SaveGameData(); });
            m_game.wait(DIALOG_TIME);
        });
        // The opening is measured apart from the swipes that follow, so that its worst frame does
        // not weigh on their means.
        stretch("achievements_opening", [this] { open(OVERLAY_ACHIEVEMENTS); });
        scene("achievements", [this] { swipeToAndFro({384, 800}, {384, 300}); });
        closeDialog();
        for (const NamedDialog& dialog : MAP_DIALOGS) {
            stretch(dialog.name, [&] { open(dialog.ref); });
            closeDialog();
        }
        scene("map_near", [this] { swipeToAndFro({650, 150}, {120, 150}); });
        // The same swipes are measured before and after this tap, so `map_near` and `map_far`
        // differ only in what it changes.
        m_game.tap(SEA);
        m_game.wait(DIALOG_TIME);
        scene("map_far", [this] { swipeToAndFro({650, 150}, {120, 150}); });
    }

    void playLevel() {
        LevelPlayer player = enterLevel();
        stretch("level_start", [&] { player.waitForTurn(); });
        stretch("pause", [this] { openBy("PauseButton"); });
        closeDialog();
        stretch("level_shop", [this] { openBy("PowerUp1"); });
        closeDialog();
        stretch("level", [&] { player.playLevel(); });
        stretch("results", [this] {
            waitForDialog(true);
            // With new achievements there is a dialog to close before the results are given their
            // time.
            if (!newlyAchieved.empty())
                m_game.tap(Target::named("CloseButton"));
            m_game.wait(RESULTS_TIME);
        });
        m_game.tap(Target::text(TextLibrary::BUTTON_TITLE_RETURNTOMAP));
        m_game.locate(Target::named("awardsButton"));
    }

    void playFullBoard() {
        // Replaces the level's data for the rest of the process. `playLevel` uses the same LEVEL
        // and must therefore come first.
        const_cast<ZumbaryLevel&>(*LevelData::RetInstance().GetLevelData(LEVEL)) = fullBoard();
        LevelPlayer player = enterLevel();
        player.waitForTurn();
        scene("board", [&] {
            // Six shots to alternating sides, from flat to steep. Each waits for the turn, so the
            // frames of flight and landing are part of the scene.
            for (const double degrees : {-60, 60, -40, 40, -20, 20}) {
                player.shoot(radians(degrees));
                player.waitForTurn();
            }
        });
    }

    // The active level is set before the menu is requested. The request is made directly and not
    // by `inNextFrame`, so the call itself is in no frame's time.
    LevelPlayer enterLevel() {
        LevelData::RetInstance().setActiveLevel(LEVEL);
        requestMenu(controller(), MENU_GAME);
        return LevelPlayer(m_game);
    }

    // Reports only its worst frame.
    std::vector<Frame> stretch(const std::string& name, const std::function<void()>& play) {
        // Clears out the frames since the last stretch. They go into `all` but must not be
        // reported under this name.
        collectFrames();
        play();
        std::vector<Frame> frames = collectFrames();
        printWorst(name, frames);
        return frames;
    }

    // Adds means to the worst frame of `stretch`. Comparing draws each picture a second time, so
    // it is on only during a scene, and must be on for all of it or `direct` would be missing from
    // some frames.
    void scene(const std::string& name, const std::function<void()>& play) {
        m_game.setComparing(true);
        const std::vector<Frame> frames = stretch(name, play);
        m_game.setComparing(false);
        printFigure(name + "_own_ms", mean<&Frame::ownWork>(frames));
        printFigure(name + "_whole_ms", mean<&Frame::whole>(frames));
        printFigure(name + "_direct_ms", mean<&Frame::direct>(frames));
        // A ratio of the means, not a mean of ratios: 6 ms for the whole and 4 ms for the direct
        // drawing give 1.5.
        printFigure(name + "_whole_ratio", mean<&Frame::whole>(frames) / mean<&Frame::direct>(frames));
        printFigure(name + "_draw_calls", worst<&Frame::drawCalls>(frames));
    }

    std::vector<Frame> collectFrames() {
        std::vector<Frame> frames = m_game.takeFrames();
        m_frames.insert(m_frames.end(), frames.begin(), frames.end());
        return frames;
    }

    static void printWorst(const std::string& name, const std::vector<Frame>& frames) {
        // The two maxima are found separately and may come from different frames. Processor time
        // leaves out waiting, which the wall time includes.
        printFigure(name + "_worst_ms", worst<&Frame::ownWork>(frames));
        printFigure(name + "_worst_wall_ms", worst<&Frame::ownWorkWall>(frames));
    }

    // Two swipes one way and two back, so the view ends about where it began. With the pauses that
    // is 4 × (0.4 + 0.5) = 3.6 seconds.
    void swipeToAndFro(Point from, Point to) {
        for (const bool back : {false, false, true, true}) {
            m_game.drag(back ? to : from, back ? from : to, SWIPE_TIME);
            m_game.wait(COASTING_TIME);
        }
    }

    // The request runs later and holds only a view of `ref`, so the text must outlive it, as the
    // overlay constants do.
    void open(std::string_view ref) {
        inNextFrame([this, ref] { requestOverlay(controller(), {std::string(ref)}); });
        waitForDialog(true);
    }

    void openBy(const std::string& button) {
        m_game.tap(Target::named(button));
        waitForDialog(true);
    }

    void closeDialog() {
        // The dialog is looked up now and removed in the next frame, so one must be open when this
        // is called.
        inNextFrame([dialog = controller().overlay()] { dialog->_removeOverlay(); });
        waitForDialog(false);
    }

    // Waits until a dialog is there, or gone, and throws if that does not happen. After an opening
    // it waits on, so that the frames in which the dialog appears are counted too.
    void waitForDialog(bool open) {
        if (!m_game.waitUntil([&, &menus = controller()] { return (menus.overlay() != nullptr) == open; }))
            throw std::runtime_error(open ? "a dialog does not open" : "a dialog does not close");
        if (open)
            m_game.wait(DIALOG_TIME);
    }

    // Only there is the work timed.
    void inNextFrame(Callback work) { delayedCall(m_game.stage(), 0, std::move(work)); }

    MenuController& controller() { return *m_game.find<MenuController>(); }

    TimedGame m_game;
    // All frames collected so far, for the `all` figures.
    std::vector<Frame> m_frames;
};

} // namespace

// The screen and the folder are declared first, so they are ready before the game starts and
// outlast it. The save must be written before `Tour` creates the game that loads it.
void benchFrames() {
    const VirtualScreen screen;
    const TempFolder data;
    const GameOptions options{.dataDir = data.path()};
    prepareSave({.game = options}, finishEveryLevel);
    Tour(options).run();
}

} // namespace zumbary
