/*
 * Converts times to frames and finishes waves: scaling, looping and packing into WAV bytes. The
 * encoder nests chunks, each a name, a length and a body, and expects samples already at their
 * final level.
 */
#include "artwork/sound/wave.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace lorvane::artwork {
namespace {

template <class T>
void AppendLittleEndian(std::string& bytes, std::size_t value) {
  // The lowest byte goes first, so 300 in two bytes is 2C 01. A negative sample wraps on its way
  // to size_t, and its low bytes are still its two's complement form.
  for (std::size_t i = 0; i < sizeof(T); ++i) bytes.push_back(static_cast<char>(value >> (8 * i)));
}

std::string Chunk(std::string name, const std::string& body) {
  // The length leaves out the name and itself. RIFF pads odd bodies, but the ones built here are
  // all even.
  AppendLittleEndian<std::uint32_t>(name, body.size());
  return name + body;
}

std::string FormatOf(const Wave& wave) {
  constexpr std::size_t Uncompressed = 1;
  constexpr std::size_t BitsPerSample = 16;
  const std::size_t frameSize = wave.Channels * sizeof(std::int16_t);

  std::string format;
  AppendLittleEndian<std::uint16_t>(format, Uncompressed);
  AppendLittleEndian<std::uint16_t>(format, wave.Channels);
  AppendLittleEndian<std::uint32_t>(format, SampleRate);
  // Bytes per second, then bytes per frame: 176400 and 4 for stereo.
  AppendLittleEndian<std::uint32_t>(format, SampleRate * frameSize);
  AppendLittleEndian<std::uint16_t>(format, frameSize);
  AppendLittleEndian<std::uint16_t>(format, BitsPerSample);
  return format;
}

}  // namespace

std::size_t FramesIn(double seconds) { return static_cast<std::size_t>(std::lround(seconds * SampleRate)); }

void Normalize(Wave& wave, float peak) {
  float loudest = 0;
  for (const float sample : wave.Samples) loudest = std::max(loudest, std::abs(sample));
  // Silence has no peak to scale to, and would divide by zero.
  if (loudest == 0) return;
  for (float& sample : wave.Samples) sample *= peak / loudest;
}

void CloseLoop(Wave& wave, std::size_t frames) {
  const std::size_t length = frames * wave.Channels;
  // The length is a multiple of the channel count, so left stays on left: with 100 stereo frames,
  // sample 205 is added to 5. A tail longer than the loop wraps around repeatedly. The loop must
  // have at least one frame.
  for (std::size_t i = length; i < wave.Samples.size(); ++i) wave.Samples[i % length] += wave.Samples[i];
  wave.Samples.resize(length);
}

std::string EncodeWav(const Wave& wave) {
  std::string data;
  for (const float sample : wave.Samples) {
    const long level = std::lround(std::clamp(sample, -1.f, 1.f) * std::numeric_limits<std::int16_t>::max());
    AppendLittleEndian<std::int16_t>(data, static_cast<std::size_t>(level));
  }
  return Chunk("RIFF", "WAVE" + Chunk("fmt ", FormatOf(wave)) + Chunk("data", data));
}

}  // namespace lorvane::artwork
