// How an installer registers a queue of work between the parts of a screen.
#pragma once

#include "engine/core/channel.h"
#include "engine/core/container.h"

namespace lorvane::inline foundation {

// Producers inject ChannelWriter<Model>, and the one consumer ChannelReader<Model>.
template <class Model>
void BindChannel(Container& container) {
  container.BindValue<Channel<Model>, ChannelWriter<Model>, ChannelReader<Model>>(Channel<Model>());
}

}  // namespace lorvane::inline foundation
