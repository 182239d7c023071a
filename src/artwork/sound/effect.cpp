/*
 * Renders a sound effect by adding up decaying partials. Each note of a layer's phrase becomes a
 * stroke with a start, length, pitch and loudness, and every partial of the layer's voice is then
 * mixed into one shared wave that grows as needed. Scaling to the recipe's peak comes last, once
 * all layers overlap.
 */
#include "artwork/sound/effect.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

#include "artwork/sound/phrase.h"

namespace lorvane::artwork {
namespace {

constexpr double Turn = 2 * std::numbers::pi;
// A note has fallen by e to this power, some 52 dB, when its time is up.
constexpr double DecayDepth = 6;
// In Hz. It lies below half the sample rate, 22050, past which a tone would fold back as a false
// lower one.
constexpr double HighestAudible = 16000;

struct Partial {
  double Ratio;
  double Gain;
  // The share of the note's time that it rings for.
  double Ring;
};

struct Voice {
  double Attack;
  // Bands of noise around the partials, in place of pure tones.
  bool Breathy;
  std::vector<Partial> Partials;
};

struct Stroke {
  double Start;
  double Duration;
  double Key;
  // Semitones that the pitch slides by until the end.
  double Bend;
  double Gain;
};

// Twelve keys double the frequency: key 69 gives 440 Hz, 81 gives 880 and 60 about 261.6.
double FrequencyOf(double key) {
  constexpr double ConcertPitch = 440;
  constexpr double ConcertKey = 69;
  return ConcertPitch * std::exp2((key - ConcertKey) / 12);
}

// Keeps its phase and filter state between samples, so that a sliding pitch makes no jumps. The
// generator has its default seed, so the same recipe gives the same noise each time.
class Oscillator {
 public:
  explicit Oscillator(bool breathy) : breathy_(breathy) {}

  double Next(double frequency) {
    const double advance = Turn * frequency / SampleRate;
    return breathy_ ? NextNoise(advance) : std::sin(phase_ += advance);
  }

 private:
  // White noise through a state-variable band-pass filter.
  double NextNoise(double advance) {
    constexpr double Damping = 0.5;
    const double white = 2.0 * static_cast<double>(noise_()) / std::minstd_rand::max() - 1;
    // The filter grows without bound if tuned too high. The cap holds the band at about 7019 Hz,
    // which is 44100 / 2π.
    const double tuning = std::min(advance, 1.0);
    // low_ moves first because band_ must see its new value; with the old one the filter would be
    // unstable once the tuning exceeds Damping.
    low_ += tuning * band_;
    band_ += tuning * (white - low_ - Damping * band_);
    return band_;
  }

  bool breathy_;
  double phase_ = 0;
  double low_ = 0;
  double band_ = 0;
  std::minstd_rand noise_;
};

// Starts and ends at exactly zero, so that nothing clicks.
double Envelope(double time, double attack, double duration) {
  // Half a cosine rises from 0 to 1. An attack of 0 never enters this branch, so nothing is
  // divided by zero.
  if (time < attack) return (1 - std::cos(std::numbers::pi * time / attack)) / 2;
  const double progress = (time - attack) / (duration - attack);
  // The exponential alone would end at e^-6, about 0.0025. The growing second term takes away just
  // that by the end.
  return std::exp(-DecayDepth * progress) - progress * std::exp(-DecayDepth);
}

void Ring(Wave& wave, const Voice& voice, const Partial& partial, const Stroke& stroke) {
  if (FrequencyOf(stroke.Key) * partial.Ratio > HighestAudible) return;
  const double duration = voice.Attack + stroke.Duration * partial.Ring;
  const std::size_t first = FramesIn(stroke.Start);
  const std::size_t count = FramesIn(duration);
  wave.Samples.resize(std::max(wave.Samples.size(), first + count));

  Oscillator oscillator(voice.Breathy);
  for (std::size_t i = 0; i < count; ++i) {
    const double time = static_cast<double>(i) / SampleRate;
    // The slide is timed by the stroke, not by the partial: a bend of 12 has risen 6 semitones
    // halfway through Duration, whatever the partial's Ring.
    const double frequency = FrequencyOf(stroke.Key + stroke.Bend * time / stroke.Duration) * partial.Ratio;
    const double level = stroke.Gain * partial.Gain * Envelope(time, voice.Attack, duration);
    wave.Samples[first + i] += static_cast<float>(level * oscillator.Next(frequency));
  }
}

Voice ReadVoice(const JsonReader& voice) {
  return {.Attack = voice["attack"].AtLeast(0.0),
          .Breathy = voice.Get("breathy", false),
          .Partials = voice["partials"].List([](const JsonReader& partial) {
            return Partial{partial.Get<double>("ratio"), partial.Get("gain", 1.0), partial.Get("ring", 1.0)};
          })};
}

void PlayLayer(Wave& wave, const JsonReader& layer, const JsonReader& voices) {
  constexpr double ShortestRing = 0.01;
  const Voice voice = ReadVoice(voices[layer.Get<std::string>("voice")]);
  for (const Phrase::Note& note : ReadPhrase(layer["notes"]).Notes) {
    // With "at" 0.5 and "step" 0.1, a note on step 3 starts at 0.8 s. A "ring" of 0.2 held for 2
    // steps lasts 0.4 s.
    const Stroke stroke{.Start = layer.Get("at", 0.0) + note.FirstStep * layer.Get("step", 0.0),
                        .Duration = layer["ring"].AtLeast(ShortestRing) * note.Steps,
                        .Key = static_cast<double>(note.Key),
                        .Bend = layer.Get("bend", 0.0),
                        .Gain = layer.Get("gain", 1.0)};
    // Ring turns the start into an unsigned frame index, which a negative time would make huge.
    if (stroke.Start < 0) layer.Fail("a note starts before the sound does");
    for (const Partial& partial : voice.Partials) Ring(wave, voice, partial, stroke);
  }
}

}  // namespace

Wave RenderEffect(const JsonReader& recipe, const JsonReader& voices) {
  Wave wave;
  for (const JsonReader& layer : recipe["layers"].Items()) PlayLayer(wave, layer, voices);
  Normalize(wave, recipe.Get<float>("peak"));
  return wave;
}

}  // namespace lorvane::artwork
