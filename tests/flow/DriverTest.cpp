/*
 * Checks the script driver itself: how it reports a faulty line, and that a prepared save and the
 * virtual clock carry over a restart.
 */
#include "flow/FlowFixture.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

using DriverTest = FlowFixture;

TEST_F(DriverTest, AFaultyLineIsNamedWithItsReason) {
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\n  jump 3", "line 3: jump 3: there is no such command"},
        {"wait soon", "\"soon\" is not a number"},
        {"wait nan", "is not a number"},
        {"wait -1", "cannot be negative"},
        {"wait 0 0", "one argument too many"},
        {"tap 10", "an argument is missing"},
        {"tap \"Play", "a closing quote is missing"},
        {"expect Play", "\"TEXT\" or @NAME is missing"},
        {"key home", "the keys are back and menu"},
        {"expect @nothing", "@nothing is not on screen\nTexts on screen:"},
    };
    for (const auto& [script, report] : cases) {
        // ThrowsMessage calls what it is given, so the script is wrapped instead of being run
        // here.
        const auto run = [this, faulty = script] { play(faulty); };
        EXPECT_THAT(run, ThrowsMessage<std::runtime_error>(HasSubstr(report)));
    }
}

TEST_F(DriverTest, APreparedSaveIsWhatTheGameLoadsAlsoAfterARestart) {
    prepareSave([](ZumbaryPlayer& player) { player.GetPlayerSaveData().iCoins = 77; });
    play("wait 1\nrestart 3600\nwait 1");
    EXPECT_EQ(ZumbaryPlayer::RetInstance().GetPlayerSaveData().iCoins, 77);
    // One second, the 3600 of the restart and one more make 3602 seconds.
    EXPECT_EQ(game().platform().clock().epochMs(), VirtualClock::DEFAULT_EPOCH_MS + 3'602'000);
}

} // namespace
} // namespace zumbary
