// The two executables, run as a user runs them.
#include "desktop/system/DiskFiles.h"
#include "headless/TempFolder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>

#include <algorithm>
#include <csignal>
#include <thread>

namespace zumbary {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

// These assignments follow the -u options in the command, so the program still gets the offscreen
// driver.
constexpr const char* NO_SCREEN = "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ";

class ProgramTest : public testing::Test {
protected:
    // A shell command, in the test's folder and with no display. $BIN is where the programs are.
    pid_t start(const std::string& environment, const std::string& command) {
        // The exec replaces the shell, so the pid from fork() is the program's own and signals and
        // waitpid() reach it directly. XDG_DATA_HOME points to the test's folder, which keeps
        // saves out of the user's own.
        const std::string line = "cd '" + folder.path().string() + "'; BIN='" + executableFolder().string() +
                                 "'; exec env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER "
                                 "XDG_DATA_HOME=\"$PWD\" " +
                                 environment + command + " >output 2>&1";
        const pid_t child = fork();
        if (child == 0) {
            // An ignored signal stays ignored across exec, so the game itself must take SIGINT
            // back for the signal test to pass.
            std::signal(SIGINT, SIG_IGN); // As for a job that a script puts in the background.
            execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
            // Reached only if the shell could not start. _exit() leaves without running the test
            // program's own cleanup in the child.
            _exit(127);
        }
        return child;
    }

    // The exit status, or -1 after a crash.
    static int finish(pid_t child) {
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    int run(const std::string& command, const std::string& environment = "") {
        return finish(start(environment, command));
    }

    void expectRefusal(const std::string& command, const std::string& naming, const std::string& environment = "") {
        SCOPED_TRACE(command);
        // A status above 0 rules out both success and a crash, which finish() turns into -1.
        EXPECT_GT(run(command, environment), 0);
        EXPECT_THAT(output(), HasSubstr(naming));
        EXPECT_EQ(std::ranges::count(output(), '\n'), 1) << output();
    }

    // Each start empties the file, so this holds both output streams of the latest program only.
    std::string output() const { return folder.read("output"); }

    TempFolder folder;
};

TEST_F(ProgramTest, HelpAndVersionNeedNoDisplay) {
    EXPECT_EQ(run("\"$BIN/zumbary\" --help"), 0);
    EXPECT_THAT(output(), HasSubstr("--data-dir DIR"));
    EXPECT_EQ(run("\"$BIN/zumbary\" --version"), 0);
    EXPECT_THAT(output(), testing::MatchesRegex("zumbary [0-9.]+\n"));
}

TEST_F(ProgramTest, WhatStopsAStartIsNamedInOneLine) {
    // A valid JSON file of the wrong shape. It serves as unusable social data and also as a plain
    // file under which no data folder can be made.
    folder.write("list.json", "[1]");
    // Holds the folder for the whole test, so the program finds it in use.
    const DiskFiles otherGame({}, folder.path() / "taken", DiskFiles::Sync::None);
    // The last case has no faulty argument: it gets as far as opening a window and fails because
    // start() removed the display variables.
    const std::pair<std::string, std::string> cases[] = {
        {"--colour", "--colour"},
        {"--device toaster", "toaster"},
        {"--device android-720", "android-720"},
        {"--device android-720x0", "android-720x0"},
        {"--gateway ftp://host", "ftp://host"},
        {"--data-dir ''", "--data-dir"},
        {"--data-dir list.json/below", "list.json/below"},
        {"--data-dir taken", "already running"},
        {"--social nobody.json", "nobody.json"},
        {"--social list.json", "list.json"},
        {"", "no display"},
    };
    for (const auto& [arguments, naming] : cases)
        expectRefusal("\"$BIN/zumbary\" " + arguments, naming);
}

TEST_F(ProgramTest, AMissingOrBrokenPackagedFileIsNamedInOneLine) {
    // The copy stands alone in the test's folder, without the assets that lie beside the original.
    fs::copy_file(executableFolder() / "zumbary", folder.path() / "zumbary-copy");
    expectRefusal("./zumbary-copy", "assets/", NO_SCREEN);

    fs::copy(executableFolder() / "assets", folder.path() / "assets", fs::copy_options::recursive);
    const std::string sheet = "assets/Map_island_Generic-1024.atf";
    // The sheet is read whole before it is written back, cut to its first 1000 bytes.
    folder.write(sheet, folder.read(sheet).substr(0, 1000));
    expectRefusal("./zumbary-copy", sheet, NO_SCREEN);
}

TEST_F(ProgramTest, ASignalEndsTheGameCleanlyWithItsSaveInTheXdgFolder) {
    const fs::path save = folder.path() / "zumbary/ZumbaryKerfleShared.json";
    for (const int signal : {SIGINT, SIGTERM}) {
        // The save of the previous round must go, or the loop below would take it for a sign that
        // this game is running.
        fs::remove_all(save.parent_path());
        const pid_t game = start(NO_SCREEN, "\"$BIN/zumbary\" --device android-320x480");
        while (!fs::exists(save)) {
            // waitpid() returns 0 while the child runs. If the game ends early, the test fails
            // here instead of waiting forever for a save.
            ASSERT_EQ(waitpid(game, nullptr, WNOHANG), 0) << output();
            std::this_thread::yield();
        }
        kill(game, signal);
        // Death by the signal itself would give -1, so 0 shows that the game caught it and left
        // normally.
        EXPECT_EQ(finish(game), 0);
        EXPECT_EQ(output(), "");
        EXPECT_THAT(readFile(save), HasSubstr("\"iCoins\""));
    }
}

TEST_F(ProgramTest, ThePlaytestDriverRepeatsItselfAndFailsWithTheLine) {
    folder.write("good", "tap @BannerPlay\nwait 2\nshot shot.png\n");
    // The dash makes the driver read its script from standard input, and the file name is appended
    // after the final <. Fixed seed and time make two runs comparable.
    const std::string script = "\"$BIN/zumbary-playtest\" script - --device android-320x480 --seed 5 --now 1000 <";
    ASSERT_EQ(run(script + "good"), 0) << output();
    const std::string first = folder.read("shot.png");
    ASSERT_EQ(run(script + "good"), 0);
    // Comparing inside EXPECT_TRUE keeps the bytes of the pictures out of a failure message.
    EXPECT_TRUE(folder.read("shot.png") == first);
    EXPECT_FALSE(fs::exists(folder.path() / "zumbary")) << "it touched the player's own save";

    folder.write("bad", "wait 1\ntap \"Nothing\"\n");
    EXPECT_EQ(run(script + "bad"), 1);
    // The first line succeeds, so the number shows that the failing line is named and not just the
    // script.
    EXPECT_THAT(output(), HasSubstr("line 2: tap \"Nothing\""));
}

} // namespace
} // namespace zumbary
