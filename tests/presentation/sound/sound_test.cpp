/*
 * Runs the music and effects controllers in a real service container on a fake sound device, and
 * checks which sounds start and how loud the music is as time passes. The constructor only binds
 * things; Start must follow before anything can be heard. From then on Advance moves the time,
 * Heard hands over the addresses started since it was last asked, and the mixer gives the level in
 * decibels. Found words, currency flights and the running event are plain subjects that the tests
 * push by hand.
 */
#include <gmock/gmock.h>

#include "contracts/events/actual_event.h"
#include "contracts/level/level_streams.h"
#include "contracts/navigation/active_view.h"
#include "contracts/relays.h"
#include "contracts/session/user_streams.h"
#include "engine/assets/assets_installer.h"
#include "engine/audio/sound_mixer.h"
#include "presentation/currency/add_currency_data.h"
#include "presentation/sound/music_controller.h"
#include "presentation/sound/play_sfx_behaviour.h"
#include "presentation/sound/sfx_controller.h"
#include "presentation/sound/sounds_installer.h"
#include "support/data/test_profile.h"
#include "support/engine/fake_sound_device.h"
#include "support/engine/stage_test.h"

namespace lorvane::presentation {
namespace {

using contracts::CurrencyType;
using contracts::ViewEntityId;
using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using testing::StartsWith;

struct FoundWords : SubjectStream<contracts::IFoundWordStream> {};

struct Flights : SubjectStream<IAnimateAddCurrencyStream> {
  void AnimateCurrency(const AddCurrencyData& data) override { OnNext(data); }
};

struct Events : contracts::IActualEvent {
  ReadOnlyReactiveProperty<std::optional<contracts::EventData>> ActualEvent() const override {
    return Running;
  }

  ReactiveProperty<std::optional<contracts::EventData>> Running;
};

class SoundTest : public StageTest {
 protected:
  SoundTest() {
    auto device = std::make_unique<FakeSoundDevice>();
    // Taken before the device is moved away on the next line; from then on the installer has the
    // ownership and this pointer only looks on.
    Device = device.get();
    AssetsInstaller(Services, std::move(device));
    contracts::RootRelaysInstaller(Services);
    Services.BindInstance(Profile.Shared());
    Services.BindReference(Profile.System.Dice);
    Services.Bind<FoundWords, contracts::IFoundWordStream>();
    Services.Bind<Flights, IAnimateAddCurrencyStream>();
    // Bound under its own type as well as the interface, so that a test can resolve it and set
    // Running.
    Services.Bind<Events, Events, contracts::IActualEvent>();
    MusicInstaller(Services);
    SfxListInstaller(Services);
    SoundsInstaller(Services);
  }

  // Kept out of the constructor so that a test can still change the profile first, as the muting
  // test does. Recording begins after the services run and the user is set.
  void Start() {
    Services.Start();
    Services.Resolve<contracts::UserChangedStream>().SetUser(Profile.Shared());
    listening_ =
        Mixer().Started().Subscribe([this](const StartedSound& sound) { heard_.push_back(sound.Address); });
  }

  // Two seconds are enough for the menu music to load and finish its one-second rise. The result
  // of Heard is dropped on purpose: it takes "music/menu" off the list, so the test starts from an
  // empty one.
  void StartAndSettle() {
    Start();
    Advance(2s);
    Heard();
  }

  // Since the last call.
  std::vector<std::string> Heard() { return std::exchange(heard_, {}); }
  SoundMixer& Mixer() { return Services.Resolve<SoundMixer>(); }
  SfxController& Effects() { return Services.Resolve<SfxController>(); }
  MusicController& Music() { return Services.Resolve<MusicController>(); }
  void Show(ViewEntityId view) {
    Services.Resolve<contracts::INavigationActiveViewReport>().SetActiveView(view);
  }

  // Within what a fade covers in two frames.
  void ExpectMusicAfter(Seconds time, float decibels) {
    Advance(time);
    EXPECT_NEAR(Mixer().Decibels("Music-User"), decibels, 2.7) << "at " << Loop.Time().count();
  }

  // Item n, counted from 0, lands 0.8 s + n * 0.1 s after the call, so five items land from 0.8 s
  // to 1.2 s. The default template uses the parent itself as the flying object.
  void Fly(
      CurrencyType currency, int items,
      ObjectTemplate flight = [](SceneObject& parent) { return Ref<SceneObject>(parent); }) {
    Services.Resolve<IAnimateAddCurrencyStream>().AnimateCurrency({.Currency = currency,
                                                                   .AnimationBehaviour = std::move(flight),
                                                                   .NbItems = items,
                                                                   .Delta = 0.1s,
                                                                   .DurationForOneItem = 0.8s});
  }

  TestProfile Profile;
  FakeSoundDevice* Device = nullptr;

 private:
  std::vector<std::string> heard_;
  Subscription listening_;
};

TEST_F(SoundTest, MenuMusicRisesFromSilenceInASecond) {
  Start();
  // The rise is even in decibels: 80 in one second, hence -40 at the half.
  ExpectMusicAfter(0s, -80);
  ExpectMusicAfter(0.5s, -40);
  ExpectMusicAfter(0.5s, 0);
  EXPECT_THAT(Heard(), ElementsAre("music/menu"));
}

TEST_F(SoundTest, OnlyEnteringOrLeavingALevelCrossFades) {
  StartAndSettle();
  for (const auto view : {ViewEntityId::Home, ViewEntityId::Shop, ViewEntityId::DailyPuzzleCalendar})
    Show(view);
  EXPECT_THAT(Heard(), IsEmpty());

  Show(ViewEntityId::Game);
  // Both tracks stand near half gain after 0.15 s, so both are on the device during the fade.
  Advance(0.15s);
  const auto half = FloatNear(0.5f, 0.1f);
  EXPECT_THAT(Device->Gains(),
              ElementsAre(testing::Pair("music/game", half), testing::Pair("music/menu", half)));

  // No time passes between these views. The run ends on Collection, yet the game track is expected
  // alone at full gain: going there from Game does not bring the menu track back.
  for (const auto view : {ViewEntityId::Home, ViewEntityId::Game, ViewEntityId::Collection}) Show(view);
  Advance(0.35s);
  EXPECT_THAT(Device->Gains(), ElementsAre(testing::Pair("music/game", 1)));
}

TEST_F(SoundTest, ANewDipPutsOffTheReturnOfTheMusic) {
  StartAndSettle();
  // A negative length must not start a dip at all; the music stays at 0.
  Music().FadeMusicToLow(-1s);
  ExpectMusicAfter(0.25s, 0);
  Music().FadeMusicToLow(3s);
  ExpectMusicAfter(0.25s, -20);
  ExpectMusicAfter(0.75s, -40);
  // This call comes one second into the first dip, which would have ended two seconds later. The
  // music is still at -40 three seconds on, so the newer dip decides. It then climbs 40 decibels
  // in a second, half as fast as it fell.
  Music().FadeMusicToLow(3s);
  ExpectMusicAfter(3s, -40);
  ExpectMusicAfter(0.5s, -20);
  ExpectMusicAfter(0.5s, 0);
}

TEST_F(SoundTest, MusicAndEffectsAreMutedApartFromTheProfile) {
  Profile->SetMusicMuted(true);
  Profile->SetEffectsMuted(true);
  StartAndSettle();
  // The end of a short dip must not lift music that is muted.
  Music().FadeMusicToLow(0.1s);
  ExpectMusicAfter(2s, -80);

  Music().ToggleMute(false);
  ExpectMusicAfter(1s, 0);
  EXPECT_EQ(Mixer().Decibels("Sfx-User"), -80);
  Effects().ToggleMute(false);
  EXPECT_EQ(Mixer().Decibels("Sfx-User"), 0);

  // ToggleMute did not write to the profile, which still says muted, so setting the same user
  // again silences the music.
  Services.Resolve<contracts::UserChangedStream>().SetUser(Profile.Shared());
  ExpectMusicAfter(0s, -80);
}

TEST_F(SoundTest, TheMusicIsBackAtFullWhenTheJingleEnds) {
  Start();
  // An effect that is not loaded has no length to add, so the delay alone comes back, and the list
  // below shows that it is not played late either.
  EXPECT_EQ(Effects().PlaySfx(Sfx::JingleWin, 0.5s), 0.5s) << "it has not loaded yet";
  Advance(2s);
  EXPECT_THAT(Heard(), ElementsAre("music/menu"));

  const Seconds length = Effects().PlaySfx(Sfx::JingleWin);
  // The fall to -40 takes half a second and the rise back one second, so a shorter jingle would
  // leave no moment at -40 to check.
  ASSERT_GT(length, 1.5s);
  ExpectMusicAfter(length - 1s, -40);
  ExpectMusicAfter(1s, 0);
}

TEST_F(SoundTest, ATimelineSignalCanDipTheMusicBeforeItsEffect) {
  StartAndSettle();
  // The effect waits for the dip: at 0.4 s the music has fallen 0.4 * 80 = 32 decibels and nothing
  // has sounded, and at 0.6 s the dip is complete and the chest is heard.
  SfxSignal(Sfx::ChestOpening, &PlaySfxBehaviour::PlaySfxWithMusicFade_1001_FadePlayEndFade)(Root());
  ExpectMusicAfter(0.4s, -32);
  EXPECT_THAT(Heard(), IsEmpty());
  ExpectMusicAfter(0.2s, -40);
  EXPECT_THAT(Heard(), ElementsAre("sound/chest_opening"));
}

TEST_F(SoundTest, DelayedEffectsDueTogetherPlayNewestFirst) {
  StartAndSettle();
  const Seconds length = Effects().PlaySfx(Sfx::Click);
  // The returned time includes the delay. This click and the shuffle below are both due at 0.5 s,
  // between the checks at 0.45 s and 0.55 s.
  EXPECT_EQ(Effects().PlaySfx(Sfx::Click, 500ms), length + 500ms);
  Effects().PlaySfx(Sfx::Shuffle, 0.5s);
  Advance(0.45s);
  EXPECT_THAT(Heard(), ElementsAre("sound/click"));
  Advance(0.1s);
  EXPECT_THAT(Heard(), ElementsAre("sound/shuffle", "sound/click"));
}

TEST_F(SoundTest, LettersClimbAndEachVerdictHasItsCue) {
  StartAndSettle();
  // The count is held between 1 and 10: 0 gives the first letter sound and 99 the tenth.
  for (const int letters : {0, 3, 99}) Effects().PlayLetterSound(letters);
  EXPECT_THAT(Heard(), ElementsAre("sound/letter_1", "sound/letter_3", "sound/letter_10"));

  for (const auto status : data::JudgedStatuses) {
    Services.Resolve<contracts::IFoundWordStream>().OnNext(data::FoundWordData(status));
  }
  // The order of the cues follows the order of JudgedStatuses. The cue for a valid word is matched
  // by its beginning, as its ending is left open here.
  EXPECT_THAT(Heard(), ElementsAre(StartsWith("sound/word_valid_"), "sound/word_refused", "sound/word_bonus",
                                   "sound/word_already_valid", "sound/word_already_bonus"));
}

TEST_F(SoundTest, EachCoinSoundsAsItLands) {
  StartAndSettle();
  Fly(CurrencyType::Coins, 5);
  // A flight without a template makes no sound, so one cue a step is expected below and not two.
  Fly(CurrencyType::Coins, 5, nullptr);
  Advance(0.75s);
  EXPECT_THAT(Heard(), IsEmpty());
  for (int coin = 0; coin < 5; ++coin) {
    // The checks fall at 0.85 s, 0.95 s and so on to 1.25 s, each 0.05 s after a landing.
    Advance(0.1s);
    EXPECT_THAT(Heard(), ElementsAre("sound/coin_in_wallet"));
  }
}

TEST_F(SoundTest, EventTokensSoundByTheKindOfEvent) {
  StartAndSettle();
  const auto landings = [this] {
    for (const auto currency : {CurrencyType::EventAlt, CurrencyType::Event, CurrencyType::BasicHint})
      Fly(currency, 1);
    // One second covers a single item, which lands at 0.8 s. Three flights give one cue while no
    // event runs and two during a leaderboard.
    Advance(1s);
    return Heard();
  };
  EXPECT_THAT(landings(), ElementsAre("sound/clover_in_wallet"));
  Services.Resolve<Events>().Running.SetValue(
      contracts::EventData{.Type = contracts::WordGameEventType::Leaderboard});
  EXPECT_THAT(landings(), ElementsAre("sound/add_diamond", "sound/add_cup"));
}

}  // namespace
}  // namespace lorvane::presentation
