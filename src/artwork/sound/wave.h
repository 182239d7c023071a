// Sound as samples, and the last steps that every sound goes through.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace lorvane::artwork {

inline constexpr int SampleRate = 44100;

struct Wave {
  std::size_t Channels = 1;
  // Interleaved; full scale is 1.
  std::vector<float> Samples;
};

// The number of frames, one sample for each channel, in that many seconds.
std::size_t FramesIn(double seconds);

// Scales the wave so that its loudest sample is `peak`.
void Normalize(Wave& wave, float peak);

// Cuts the wave to a loop of `frames`. What rang on past the end is laid over the beginning, where a
// listener would hear it, so that the loop has no seam.
void CloseLoop(Wave& wave, std::size_t frames);

// The bytes of a 16-bit WAV file.
std::string EncodeWav(const Wave& wave);

}  // namespace lorvane::artwork
