/*
 * Renders a score to a stereo loop with FluidSynth. The score's tracks are seated on one channel
 * each and flattened into a single list of key events in order of time. The synthesiser then
 * alternates between recording up to an event and applying it, so the length of the wave serves as
 * the clock. A tail recorded past the last bar is folded onto the start before the level is set.
 */
#include "artwork/sound/music.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include <fluidsynth.h>

#include "artwork/owned.h"
#include "artwork/sound/phrase.h"

namespace lorvane::artwork {
namespace {

constexpr std::size_t Stereo = 2;
// Long enough for the last notes and the room to fall silent.
constexpr double TailSeconds = 8;
// A player leans on the first note of a bar.
constexpr int DownbeatAccent = 8;

struct KeyEvent {
  std::size_t Frame;
  int Channel;
  int Key;
  // Zero lets go of the key.
  int Velocity;
};

class Band {
 public:
  explicit Band(const std::filesystem::path& soundFont) {
    // The settings come before new_fluid_synth, which takes the sample rate from them when the
    // synthesiser is made.
    fluid_settings_setnum(settings_.get(), "synth.sample-rate", SampleRate);
    fluid_settings_setint(settings_.get(), "synth.lock-memory", 0);
    fluid_settings_setint(settings_.get(), "synth.chorus.active", 0);
    fluid_settings_setnum(settings_.get(), "synth.reverb.room-size", 0.75);
    fluid_settings_setnum(settings_.get(), "synth.reverb.damp", 0.45);
    synth_.reset(new_fluid_synth(settings_.get()));
    if (fluid_synth_sfload(synth_.get(), soundFont.c_str(), 1) == FLUID_FAILED) {
      throw std::runtime_error(soundFont.string() + ": not a sound font");
    }
  }

  void Seat(int channel, const JsonReader& track) {
    constexpr int PanControl = 10;
    constexpr int ReverbControl = 91;
    constexpr int Centre = 64;
    constexpr int Roomy = 100;
    if (fluid_synth_program_change(synth_.get(), channel, track.Get<int>("program")) == FLUID_FAILED) {
      track.Fail("no such program, or too many tracks");
    }
    // The score gives the pan as an offset from the centre: -20 sends 44, to the left, and 0 sends
    // 64.
    fluid_synth_cc(synth_.get(), channel, PanControl, Centre + track.Get("pan", 0));
    fluid_synth_cc(synth_.get(), channel, ReverbControl, Roomy);
  }

  // FluidSynth treats a note-on with velocity 0 as a note-off, so one call serves both kinds of
  // event.
  void Play(const KeyEvent& event) {
    fluid_synth_noteon(synth_.get(), event.Channel, event.Key, event.Velocity);
  }

  // Appends sound up to the given frame, counted from the start. With 100 frames recorded, a call
  // for 150 grows the wave to 300 samples and writes 50 frames from sample 200. A frame already
  // reached adds nothing, so events that share a frame take effect together.
  void RecordUntil(Wave& wave, std::size_t frame) {
    const std::size_t recorded = wave.Samples.size() / Stereo;
    if (frame <= recorded) return;
    wave.Samples.resize(frame * Stereo);
    float* const out = &wave.Samples[recorded * Stereo];
    // Both channels share one buffer: left starts at offset 0, right at 1, and each steps by 2.
    fluid_synth_write_float(synth_.get(), static_cast<int>(frame - recorded), out, 0, Stereo, out, 1, Stereo);
  }

 private:
  // Members are destroyed in reverse order, so the synthesiser goes before the settings it was
  // made from.
  Owned<fluid_settings_t, delete_fluid_settings> settings_{new_fluid_settings()};
  Owned<fluid_synth_t, delete_fluid_synth> synth_;
};

struct Form {
  std::size_t Bars = 0;
  double BarSeconds = 0;

  // Each time is worked out from the start of the piece and rounded once, so rounding errors do
  // not add up over the bars.
  std::size_t FrameAt(std::size_t bar, double share = 0) const {
    return FramesIn((static_cast<double>(bar) + share) * BarSeconds);
  }
};

Form FormOf(const JsonReader& score) {
  constexpr double Minute = 60;
  // Four beats at a tempo of 120 make a bar of 4 * 60 / 120 = 2 seconds.
  Form form{.BarSeconds = score["beatsPerBar"].AtLeast(1) * Minute / score["tempo"].AtLeast(1)};
  for (const auto& [name, track] : score["tracks"].Members()) {
    form.Bars = std::max(form.Bars, track["bars"].Items().size());
  }
  if (form.Bars == 0) score["tracks"].Fail("expected at least one bar");
  return form;
}

void AddTrack(std::vector<KeyEvent>& events, int channel, const JsonReader& track, const Form& form) {
  const std::vector<Phrase> bars = track["bars"].List(ReadPhrase);
  // In a loop of 8 bars, a track of 4 plays twice, while one of 3 would be cut short and is
  // refused. The empty case is tested first, as it would divide by zero.
  if (bars.empty() || form.Bars % bars.size() != 0)
    track["bars"].Fail("must fit the loop a whole number of times");
  const int velocity = track["velocity"].AtLeast(1);
  const bool pedal = track.Get("pedal", false);

  for (std::size_t bar = 0; bar < form.Bars; ++bar) {
    const Phrase& phrase = bars[bar % bars.size()];
    // A phrase fills its bar however many steps it has: step 2 of 8 and step 4 of 16 both fall a
    // quarter of the way in.
    const auto frameOf = [&](double step) { return form.FrameAt(bar, step / phrase.Steps); };
    for (const Phrase::Note& note : phrase.Notes) {
      const int accent = note.FirstStep == 0 ? DownbeatAccent : 0;
      events.push_back({frameOf(note.FirstStep), channel, note.Key, velocity + accent});
      // With the pedal, notes ring until the end of their bar instead of their own last step.
      events.push_back({frameOf(pedal ? phrase.Steps : note.FirstStep + note.Steps), channel, note.Key, 0});
    }
  }
}

}  // namespace

Wave RenderMusic(const JsonReader& score, const std::filesystem::path& soundFont) {
  const Form form = FormOf(score);
  Band band(soundFont);
  std::vector<KeyEvent> events;
  for (int channel = 0; const auto& [name, track] : score["tracks"].Members()) {
    band.Seat(channel, track);
    AddTrack(events, channel++, track, form);
  }
  // A key is let go before it is struck again.
  std::ranges::sort(events, {},
                    [](const KeyEvent& e) { return std::tie(e.Frame, e.Velocity, e.Channel, e.Key); });

  Wave wave{.Channels = Stereo};
  for (const KeyEvent& event : events) {
    band.RecordUntil(wave, event.Frame);
    band.Play(event);
  }
  const std::size_t length = form.FrameAt(form.Bars);
  band.RecordUntil(wave, length + FramesIn(TailSeconds));
  // Folding the tail adds samples together and can raise the loudest one, so the level is set
  // afterwards.
  CloseLoop(wave, length);
  Normalize(wave, score.Get<float>("peak"));
  return wave;
}

}  // namespace lorvane::artwork
