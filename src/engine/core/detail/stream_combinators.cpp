// Operators that listen to several streams.
#include <algorithm>
#include <deque>
#include <memory>
#include <utility>

#include "engine/core/detail/stream.h"

namespace lorvane::inline engine::erased {
namespace {

// Completes the output when the last of its inputs has completed.
class Inputs {
 public:
  // Copies share one count, so each listener can hold its own. With no inputs nothing would ever
  // call the operator, so the output is completed here.
  Inputs(Emitter out, std::size_t count) : out_(std::move(out)), open_(std::make_shared<std::size_t>(count)) {
    if (count == 0) out_.Complete();
  }

  void Add() const { ++*open_; }
  void operator()() const {
    if (--*open_ == 0) out_.Complete();
  }

 private:
  Emitter out_;
  std::shared_ptr<std::size_t> open_;
};

struct ZipLane {
  bool IsExhausted() const { return Completed && Waiting.empty(); }

  std::deque<KeptValue> Waiting;
  bool Completed = false;
};

// Sends at most one row per call, which is enough because a call follows a single arrival or
// completion and some lane is empty between calls. With lanes [1, 2] and [], the arrival of x
// sends (1, x) and leaves [2]. If the first lane has already completed, the output stays open
// until y has sent (2, y).
void EmitZipped(std::vector<ZipLane>& lanes, const Emitter& out) {
  if (std::ranges::none_of(lanes, [](const ZipLane& lane) { return lane.Waiting.empty(); })) {
    Row row;
    for (ZipLane& lane : lanes) {
      row.push_back(lane.Waiting.front());
      lane.Waiting.pop_front();
    }
    out.Next(Value::Of(row));
  }
  if (std::ranges::any_of(lanes, &ZipLane::IsExhausted)) out.Complete();
}

}  // namespace

Stream Stream::Merge(std::vector<Stream> sources) {
  return Stream([sources = std::move(sources)](const Emitter& out) {
    // The full count is set before listening, so of two sources one that completes at once takes
    // it from 2 to 1 and does not end the output before the other is heard.
    const Inputs inputs(out, sources.size());
    for (const Stream& source : sources) out.Listen(source, {}, {}, inputs);
  });
}

Stream Stream::Merge(const Stream& other) const { return Merge({*this, other}); }

Stream Stream::Concat(const Stream& next) const {
  return Stream(
      [source = *this, next](const Emitter& out) { out.Listen(source, {}, {}, [=] { next.Attach(out); }); });
}

Stream Stream::Amb(const Stream& other) const {
  return Stream([first = *this, other](const Emitter& out) {
    // Each branch must close the other, so both sit in a shared pair that the handlers keep alive
    // and refer into. The pair is filled before either source is attached, since a source may push
    // at once.
    const auto rivals = std::make_shared<std::pair<Emitter, Emitter>>();
    const auto beating = [&](Emitter& loser) {
      return out.Branch([out, rivals, &loser](Value value) {
        loser.Close();
        out.Next(value);
      });
    };
    *rivals = {beating(rivals->second), beating(rivals->first)};
    first.Attach(rivals->first);
    other.Attach(rivals->second);
  });
}

Stream Stream::SelectMany(Projection project) const {
  return Stream([source = *this, project](const Emitter& out) {
    const Inputs inputs(out, 1);
    const auto follow = [=](Value value) {
      // Counted before listening: with only the outer stream counted, an inner stream that
      // completed at once would take 1 to 0 and end the output early.
      inputs.Add();
      out.Listen(project(value), {}, {}, inputs);
    };
    out.Listen(source, follow, {}, inputs);
  });
}

Stream Stream::Switch(Projection project) const {
  struct State {
    Emitter Inner;
    bool OuterCompleted = false;
  };
  return Stream([source = *this, project](const Emitter& out) {
    const auto state = std::make_shared<State>();
    const auto completeIfIdle = [=] {
      if (state->OuterCompleted && !state->Inner.IsOpen()) out.Complete();
    };
    const auto follow = [=](Value value) {
      const Emitter inner = out.Branch({}, {}, completeIfIdle);
      // The new emitter is stored before the projected stream is attached, so if that stream
      // completes at once, completeIfIdle looks at its emitter and not at the one before.
      std::exchange(state->Inner, inner).Close();
      project(value).Attach(inner);
    };
    out.Listen(source, follow, {}, [=] {
      state->OuterCompleted = true;
      completeIfIdle();
    });
  });
}

Stream Stream::CombineLatest(std::vector<Stream> sources) {
  return Stream([sources = std::move(sources)](const Emitter& out) {
    const Inputs inputs(out, sources.size());
    const auto latest = std::make_shared<Row>(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const auto update = [=](Value value) {
        (*latest)[i] = KeptValue(value);
        const auto isKnown = [](const KeptValue& kept) { return static_cast<bool>(kept); };
        // The row is a copy, as a handler that pushes into a source changes `latest` meanwhile.
        // Nothing is sent until every slot is known: 1 from the first source sends nothing, x from
        // the second sends (1, x), then 2 sends (2, x).
        if (std::ranges::all_of(*latest, isKnown)) out.Next(Value::Of(Row(*latest)));
      };
      out.Listen(sources[i], update, {}, inputs);
    }
  });
}

Stream Stream::Zip(std::vector<Stream> sources) {
  return Stream([sources = std::move(sources)](const Emitter& out) {
    const auto lanes = std::make_shared<std::vector<ZipLane>>(sources.size());
    for (std::size_t i = 0; i < sources.size(); ++i) {
      const auto queue = [=](Value value) {
        (*lanes)[i].Waiting.emplace_back(value);
        EmitZipped(*lanes, out);
      };
      out.Listen(sources[i], queue, {}, [=] {
        (*lanes)[i].Completed = true;
        EmitZipped(*lanes, out);
      });
    }
  });
}

Stream Stream::WithLatestFrom(const Stream& other) const {
  return Stream([source = *this, other](const Emitter& out) {
    const auto latest = std::make_shared<KeptValue>();
    // Listened to first, so a value it pushes on subscribing is there for the source's first one.
    // Its empty completion handler keeps the output open, and its last value stays in use.
    out.Listen(other, [latest](Value value) { *latest = KeptValue(value); }, {}, [] {});
    out.Listen(source, [=](Value value) {
      if (*latest) out.Next(Value::Of(Row{KeptValue(value), *latest}));
    });
  });
}

}  // namespace lorvane::inline engine::erased
