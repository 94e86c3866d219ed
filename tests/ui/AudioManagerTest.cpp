/*
 * Judges the audio manager by the sounds the platform reports as playing. The tests start and stop
 * sounds, let time pass with wait or step, and compare the names and volumes that heard()
 * collects. A refused sound is missing from that list, while a muted one stays in it at volume 0.
 */
#include "support/UiFixture.h"

#include <gmock/gmock.h>

namespace zumbary {
namespace {

using namespace testing;

class AudioManagerTest : public UiFixture {
protected:
    using Heard = std::vector<std::pair<std::string, double>>;

    // The sounds that are playing, by name and volume.
    Heard heard() {
        Heard sounds;
        for (const auto& sound : platform().audio().playing()) {
            // Keeps what lies between the first underscore and the last dot. Without an
            // underscore, find gives npos, and adding 1 wraps it to 0, so the name is taken from
            // its start.
            const auto start = sound.name.find('_') + 1;
            sounds.emplace_back(sound.name.substr(start, sound.name.rfind('.') - start), sound.transform.volume);
        }
        return sounds;
    }

    AudioManager& audio = AudioManager::RetInstance();
};

TEST_F(AudioManagerTest, ASoundRepeatsOnlyAfterItsGuard) {
    playSound("GameWin");
    wait(0.05);
    playSound("GameWin");
    playSound("NoSuchSound");
    EXPECT_THAT(heard(), SizeIs(1));
    // The second call came 0.05 s after the first and was refused. This brings the gap to 0.12 s,
    // which is past the guard while the first sound still plays, hence two.
    wait(0.07);
    playSound("GameWin");
    EXPECT_THAT(heard(), SizeIs(2));
}

TEST_F(AudioManagerTest, APlayOnceSoundStartsAgainOnlyWhenEndedOrStopped) {
    const auto raise = [this] { audio.PlaySound("BarRaise", 0.35, 0, false, true); };
    for (int frame = 0; frame < 600; ++frame) {
        raise();
        // Looks before the step, so a sound that ended during the last frame has just been started
        // again by raise().
        ASSERT_EQ(heard(), (Heard{{"BarRaise", 0.35}}));
        step();
    }
    audio.StopSound("BarRaise");
    EXPECT_THAT(heard(), IsEmpty());
    raise();
    EXPECT_THAT(heard(), SizeIs(1));
}

TEST_F(AudioManagerTest, NoMoreThan32SoundsPlayAndIdleStopsFreeNone) {
    for (int sound = 0; sound < 40; ++sound) {
        audio.PlaySound("Fire", 1, 0, true);
        // Stopping a sound that is not playing must not give back a place among the 32.
        audio.StopSound("Unlock");
        wait(0.15);
    }
    audio.PlayMusic("Menu2");
    EXPECT_THAT(heard(), AllOf(SizeIs(32), Each(Pair("Fire", 1))));
}

TEST_F(AudioManagerTest, OneTrackLoopsAtATime) {
    audio.PlayMusic("Menu2");
    wait(60);
    audio.PlayMusic("Menu2");
    EXPECT_EQ(heard(), (Heard{{"Menu2", 1}}));
    audio.PlayRandomMusic({"GameBackground2"});
    EXPECT_EQ(heard(), (Heard{{"GameBackground2", 1}}));
    audio.StopMusic();
    EXPECT_THAT(heard(), IsEmpty());
}

TEST_F(AudioManagerTest, EachSwitchMutesAndRefusesOnlyItsOwnKind) {
    audio.PlayMusic("Menu2");
    audio.PlaySound("BarRaise", 0.35, 0, true, true);
    audio.SetEffectsEnabled(false);
    playSound("Fire");
    EXPECT_EQ(heard(), (Heard{{"Menu2", 1}, {"BarRaise", 0}}));

    audio.SetEffectsEnabled(true);
    audio.SetMusicEnabled(false);
    // The muted effect was still running. It comes back at 1, not at the 0.35 it was started with.
    EXPECT_EQ(heard(), (Heard{{"Menu2", 0}, {"BarRaise", 1}}));
    // With music off this ends the old track and starts none, so switching music on again brings
    // nothing back.
    audio.PlayMusic("GameBackground2");
    audio.SetMusicEnabled(true);
    EXPECT_EQ(heard(), (Heard{{"BarRaise", 1}}));
}

} // namespace
} // namespace zumbary
