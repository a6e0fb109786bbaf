/*
 * Tests playback as a matter of time alone, with no sound device open: a source's position follows
 * the virtual clock. It also checks that unreadable clips are refused with one logged error each.
 */
#include "engine/audio/audio.h"

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/log_capture.h"

namespace tidehall {
namespace {

using namespace std::string_literals;

// Two seconds of 8-bit sound at 256 samples a second.
std::shared_ptr<AudioClip> TwoSeconds() {
    // 512 samples at 256 a second last two seconds, and 0x80 is silence in unsigned 8-bit sound.
    // The s suffix keeps the zero bytes, at which a plain literal would end.
    return AudioClip::FromBytes("two", "RIFF\0\0\0\0WAVEfmt \x10\0\0\0\1\0\1\0\0\1\0\0\0\1\0\0\1\0\x08\0data\0\2\0\0"s +
                                           std::string(512, '\x80'));
}

TEST(AudioTest, PlayingFollowsTheClock) {
    VirtualClock clock;
    AudioSource source;
    int starts = 0;
    Audio::Instance().OnPlay.Add(&source, [&] { ++starts; });
    source.SetClip(TwoSeconds());
    source.Play();
    clock.Advance(1.5);
    source.Pause();
    // Time spent paused does not count: the position stays at 1.5, and half a second after Resume
    // the clip ends at 2.
    clock.Advance(10);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();
    EXPECT_EQ(source.Position(), 1.5);
    clock.Advance(0.5);
    EXPECT_FALSE(source.IsPlaying());

    source.SetLoop(true);
    source.Play();
    clock.Advance(7);
    // Seven seconds are three rounds of two and one second more.
    EXPECT_EQ(source.Position(), 1);
    source.Stop();
    EXPECT_FALSE(source.IsPlaying());
    // Only the two calls of Play raise OnPlay. Resume does not.
    EXPECT_EQ(starts, 2);
    DestroySingletions();
}

TEST(AudioTest, NoDeviceIsSilenceAndABrokenClipIsOneLine) {
    const LogCapture log;
    setenv("SDL_AUDIODRIVER", "absent", true);
    EXPECT_FALSE(Audio::Instance().OpenDevice());
    for (const std::string& bytes : {""s, "RIFFfmt data"s, "ID3\0\0\0\x7F\x7F\x7F\x7F"s, "\xFF\xFB\xFC\0"s}) {
        EXPECT_EQ(AudioClip::FromBytes("broken", bytes), nullptr);
    }
    // One error for each of the four clips, so the missing device has logged none.
    EXPECT_EQ(log.Errors().size(), 4u);
    DestroySingletions();
}

}  // namespace
}  // namespace tidehall
