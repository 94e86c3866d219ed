// The real executable is killed in the middle of a save, or finds its disk full. The thread that writes is run under
// ptrace, which stops it at each system call, so that every step of the save is hit for certain. For a longer run, use
// --gtest_repeat.
#include "desktop/system/DiskFiles.h"
#include "desktop/system/Worker.h"
#include "flow/FlowFixture.h"

#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <fstream>

namespace zumbary {
namespace {

namespace fs = std::filesystem;

const std::string SAVE = ZumbaryPlayer::SHARED_OBJECT_NAME + ".json";

class SurvivalTest : public FlowFixture {
protected:
    void saveCoins(int coins) {
        prepareSave([=](ZumbaryPlayer& player) { player.GetPlayerSaveData().iCoins = coins; });
    }

    // Of a copy, for a start would tidy up what the game is yet to meet.
    int coinsAtNextStart() {
        const TempFolder copy;
        fs::copy(dataFolder().path(), copy.path());
        int coins = 0;
        zumbary::prepareSave({.game = {.dataDir = copy.path()}},
                             [&](ZumbaryPlayer& player) { coins = player.GetCoins(); });
        for (const fs::directory_entry& file : fs::directory_iterator(copy.path()))
            EXPECT_EQ(file.path().extension(), ".json") << "a file was left unreadable";
        return coins;
    }

    // Starts the game, and holds it as it begins to write the save of its start.
    void runToSave(rlim_t roomOnDisk = RLIM_INFINITY) {
        const std::string program = executableFolder() / "zumbary";
        m_child = fork();
        if (m_child == 0) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::signal(SIGXFSZ, SIG_IGN);
            ptrace(PTRACE_TRACEME, 0, nullptr, nullptr);
            execl(program.c_str(), "zumbary", "--device", "android-320x480", "--data-dir", options.game.dataDir.c_str(),
                  nullptr);
            _exit(127);
        }
        m_traced = m_child;
        ASSERT_TRUE(awaitStop());
        ASSERT_NO_FATAL_FAILURE(passToWorker());
        const fs::path draft = dataFolder().path() / (SAVE + ".new");
        for (std::error_code missing; fs::file_size(draft, missing) != 0;)
            ASSERT_TRUE(nextStop()) << "the game ended before it saved";
        const rlimit room{roomOnDisk, roomOnDisk};
        ASSERT_EQ(prlimit(m_child, RLIMIT_FSIZE, &room, nullptr), 0);
    }

    // The thread stops on its way into each system call and on its way out.
    bool nextStop() { return ptrace(PTRACE_SYSCALL, m_traced, nullptr, nullptr) == 0 && awaitStop(); }

    void killGame() {
        kill(m_child, SIGKILL);
        awaitStop();
        waitpid(m_child, nullptr, 0);
    }

    // Lets it go, closes it, and tells whether it ended well.
    bool quitGame() {
        ptrace(PTRACE_DETACH, m_traced, nullptr, nullptr);
        kill(m_child, SIGTERM);
        int status = 0;
        return waitpid(m_child, &status, 0) == m_child && status == 0;
    }

private:
    // The game's first thread is held until the worker is, so that no save slips by.
    void passToWorker() {
        pid_t worker = 0;
        while ((worker = findWorker()) == 0)
            ASSERT_TRUE(nextStop()) << "the game ended before it had a worker";
        ASSERT_EQ(ptrace(PTRACE_ATTACH, worker, nullptr, nullptr), 0);
        m_traced = worker;
        ASSERT_TRUE(awaitStop());
        ptrace(PTRACE_DETACH, m_child, nullptr, nullptr);
    }

    pid_t findWorker() const {
        for (const fs::directory_entry& thread : fs::directory_iterator("/proc/" + std::to_string(m_child) + "/task")) {
            std::string name; // Stays empty for a thread that has just ended.
            std::ifstream(thread.path() / "comm") >> name;
            if (name == Worker::THREAD_NAME)
                return std::stoi(thread.path().filename());
        }
        return 0;
    }

    bool awaitStop() const {
        int status = 0;
        return waitpid(m_traced, &status, __WALL) == m_traced && WIFSTOPPED(status);
    }

    pid_t m_child = 0;
    pid_t m_traced = 0;
};

TEST_F(SurvivalTest, AKillAfterAnyStepOfASaveLosesNothing) {
    // Write, sync, close, look, rename, rename, and one beyond. Two rounds in three meet what the last kill left.
    constexpr int MOST_CALLS = 7;
    int coins = 0;
    for (int calls = MOST_CALLS; calls >= 0; --calls) {
        SCOPED_TRACE(calls);
        if (calls % 3 == MOST_CALLS % 3)
            saveCoins(++coins);
        ASSERT_NO_FATAL_FAILURE(runToSave());
        for (int stop = 0; stop < 2 * calls; ++stop)
            ASSERT_TRUE(nextStop());
        killGame();
        EXPECT_EQ(coinsAtNextStart(), coins);
    }
}

TEST_F(SurvivalTest, OnAFullDiskTheGameRunsOnAndTheSaveStaysWhole) {
    saveCoins(1);
    saveCoins(2);
    const std::string before = dataFolder().read(SAVE);
    ASSERT_NO_FATAL_FAILURE(runToSave(before.size() / 2));
    EXPECT_TRUE(quitGame());
    EXPECT_EQ(dataFolder().read(SAVE), before);
    EXPECT_EQ(coinsAtNextStart(), 2);
}

} // namespace
} // namespace zumbary
