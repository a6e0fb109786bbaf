/*
 * Follows sound recipes from their notation to playing clips. Recipes are first composed into
 * notes and compared by pitch and start, then synthesised and checked for level and smooth ends,
 * and finally baked, loaded and played on a dummy device. Faulty recipes must be refused with the
 * line of the voice at fault.
 */
#include <algorithm>
#include <cmath>

#include "baker/bake_fixture.h"
#include "baker/sounds/recipe_book.h"
#include "baker/sounds/synth.h"
#include "engine/audio/audio.h"

namespace tidehall {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class SoundsTest : public BakeFixture {
protected:
    // Composes only the last recipe in the text, so the ones before it can be definitions that it
    // uses.
    baker::Score LastScoreOf(std::string_view text) {
        m_folder.Write("a.sound", text);
        const baker::RecipeBook book(m_folder / "a.sound", nullptr);
        return book.Compose(book.Recipes().back());
    }
};

TEST_F(SoundsTest, NotationGivesPitchesAndTimes) {
    struct Case {
        const char* recipe;
        std::vector<float> frequencies, starts;
    };
    // At tempo=60 a step lasts half a second: A4 is held for a second step, a rest follows, and
    // Bb4 starts at 1.5 and takes two steps. In arp=0.23 each digit picks a tone of the chord and
    // the dot rests, so tone 2 sounds at 2 and the octave at 3. pitch=12 doubles the frequency,
    // speed=2 halves the step and at=1 delays the start. In the loop, bell fills four steps, and
    // wood, with only two, is repeated at 2.
    const Case cases[] = {
        {"a tempo=60: bell A4 - . Bb4*2 | C#5", {440, 466.2f, 554.4f}, {0, 1.5f, 2.5f}},
        {"a step=1: bell arp=0.23 A3:min*4", {220, 329.6f, 440}, {0, 2, 3}},
        {"define b step=1: bell 100 200\na: use b pitch=12 speed=2 at=1", {200, 400}, {1, 1.5f}},
        {"a loop step=1:\n  bell 100 .\n   | . . # a remark\n  wood 300 .", {100, 300, 300}, {0, 0, 2}},
    };
    for (const Case& test : cases) {
        std::vector<float> frequencies, starts;
        for (const baker::Note& note : LastScoreOf(test.recipe).notes) {
            frequencies.push_back(note.frequency);
            starts.push_back(static_cast<float>(note.start));
        }
        EXPECT_THAT(frequencies, Pointwise(FloatNear(0.1f), test.frequencies)) << test.recipe;
        EXPECT_THAT(starts, Pointwise(FloatNear(0.001f), test.starts)) << test.recipe;
    }
}

TEST_F(SoundsTest, ClipsNeitherClickNorClip) {
    // One recipe is far too loud and one very quiet, yet both must peak between 0.25 and 0.9, so
    // the level is evened out. First and last samples near zero avoid a click.
    for (const char* recipe : {"a: boom gain=9", "a reverb=0: beep gain=.02 release=0 A4", "a echo=.5: noise"}) {
        const auto samples = baker::Synthesise(LastScoreOf(recipe));
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(0.25f), testing::Lt(0.9f))) << recipe;
        EXPECT_NEAR(samples.front(), 0, 0.005) << recipe;
        EXPECT_NEAR(samples.back(), 0, 0.005) << recipe;
    }
    const auto loop = baker::Synthesise(LastScoreOf("a loop step=.5: pad C3 G3"));
    // Two steps of half a second make exactly one second, with nothing trailing after the loop.
    // The end must also meet the beginning, as the two are played back to back.
    EXPECT_EQ(loop.size(), baker::kSampleRate);
    EXPECT_NEAR(loop.back(), loop.front(), 0.02);
}

TEST_F(SoundsTest, BakedClipsLoadWithTheirExactLengthAndPlay) {
    Source("sounds/library.sound", "define tune loop step=1: harp C4 E4 G4 C5 G4");
    // The recipe tune comes from library.sound, another file. Hall has no extension and is loaded
    // as .mp3, while Tick2.wav keeps its own.
    Source("sounds/a.sound", "folder Assets/Music/\nHall: use tune\neach n=1..2\nTick{n}.wav: wood pitch={n}");
    ASSERT_TRUE(Bake());
    const auto tune = AudioClip::Load("Assets/Music/Hall.mp3"), tick = AudioClip::Load("Assets/Music/Tick2.wav");
    ASSERT_TRUE(tune && tick);
    EXPECT_DOUBLE_EQ(tune->Length(), 5);

    const LogCapture log;
    // Must be set before the device is opened, so that SDL plays without real sound hardware.
    setenv("SDL_AUDIODRIVER", "dummy", true);
    ASSERT_TRUE(Audio::Instance().OpenDevice());
    AudioSource sources[12];  // more than the mixer begins with
    for (AudioSource& source : sources) {
        // The first two sources play the tune and the other ten the tick, all looping so that they
        // sound together.
        source.SetClip(&source < sources + 2 ? tune : tick);
        source.SetLoop(true);
        source.Play();
    }
    EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(SoundsTest, FaultsNameTheirLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"kazoo C4", "no instrument \"kazoo\""},
        {"bell H4", "\"H4\" is no note"},
        {"bell gian=2", "no option \"gian\""},
        {"use a", "no recipe \"a\""},
        {"bell C4 C4 C4", "this voice fits 1.333 times"},
    };
    for (const auto& [voice, message] : cases) {
        // The first voice makes the loop four steps long. Three notes would fit 4 / 3 = 1.333
        // times, and a voice that does not fit a whole number of times is refused.
        ExpectRefusal("sounds/a.sound", "a loop: wood x*4\n  " + voice, "a.sound:2: " + message);
    }
}

}  // namespace
}  // namespace tidehall
