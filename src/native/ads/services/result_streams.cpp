/*
 * Joins what the ad adapters report to the show request that it belongs to, so that a result can
 * carry the placement and reward of its request. The installer resolves a request stream and an
 * adapter stream for each result and pairs them in one of two ways: FirstAfterEach keeps a single
 * value and ignores more, while PairWithLatest also logs a warning for a repeat. The matched pair
 * then goes through a small mapping function that builds the public info. Pairing relies on the
 * ids that the request stream gives out.
 */
#include "native/ads/services/result_streams.h"

#include "engine/core/log.h"
#include "engine/core/type_key.h"
#include "native/ads/adapters/ad_streams.h"
#include "native/ads/bind_shared_stream.h"
#include "native/ads/services/show_requests.h"

namespace lorvane::native {
namespace {

using contracts::InterstitialInfo;
using contracts::RewardedInfo;

template <class Request, class Value>
struct Matched {
  // Copied from the request stream, so placement and reward stay at hand when the callback
  // arrives.
  Request For;
  Value Result;
};

// The first value after each request. Others are dropped in silence.
template <class Request, class Value>
Observable<Matched<Request, Value>> FirstAfterEach(const Observable<Request>& requests,
                                                   const Observable<Value>& values) {
  return requests
      .Select([values](const Request& request) {
        // Take(1) ends the wait after one value, and Switch drops the wait of an older request as
        // soon as a newer one arrives. With requests A, B and then values x, y, the outcome is {B,
        // x} alone: A was given up and y came after B had its value.
        return values.Take(1).Select([request](const Value& value) { return Matched{request, value}; });
      })
      .Switch();
}

// The same, but a further value for one request is worth a warning.
template <class Request, class Value>
Observable<Matched<Request, Value>> PairWithLatest(const Observable<Request>& requests,
                                                   const Observable<Value>& values) {
  using Match = Matched<Request, Value>;
  // Defer builds the chain anew for each subscription, so each subscriber has its own `last`. With
  // a shared one, a second subscriber would take the first one's match for a repeat and lose it.
  return Observable<Match>::Defer([=] {
    // A value that comes before the first request has nothing to pair with and is dropped by
    // WithLatestFrom.
    return values
        .WithLatestFrom(requests,
                        [](const Value& value, const Request& request) { return Match{request, value}; })
        .Where([last = std::make_shared<std::optional<Match>>()](const Match& match) {
          // The new match is stored before the check, even if it is then refused, so a third
          // callback is logged against the second one's result. Matches with the ids 0, 0, 1 are
          // passed, refused and passed. The state sits behind a pointer because the lambda's own
          // captures are const.
          const std::optional<Match> previous = std::exchange(*last, match);
          if (!previous || previous->For.Id != match.For.Id) return true;
          log::Warning("Multiple {} callback for a request {} => {}, last result: {}",
                       QualifiedTypeName<Value>(), ToString(match.For), ToString(match.Result),
                       ToString(previous->Result));
          return false;
        });
  });
}

// A template because shown and completed results carry an AdInfo while a hidden one carries an
// AdHidden; neither is read here.
template <class Value>
RewardedInfo RewardedInfoOf(const Matched<RewardedRequest, Value>& match) {
  return {match.For.Placement, match.For.Reward};
}

// Error stays unset after a normal close. Only the text is passed on, without the code that an
// interstitial keeps.
RewardedHidden RewardedHiddenOf(const Matched<RewardedRequest, AdHidden>& match) {
  RewardedHidden hidden{RewardedInfoOf(match)};
  if (const auto& error = match.Result.Error) hidden.Error = error->Error;
  return hidden;
}

InterstitialInfo InterstitialShownOf(const Matched<InterstitialRequest, AdInfo>& match) {
  return {match.For.Placement};
}

// ErrorInfo keeps its default unless the adapter gave an error, and then holds both text and code.
InterstitialInfo InterstitialHiddenOf(const Matched<InterstitialRequest, AdHidden>& match) {
  InterstitialInfo info{match.For.Placement};
  if (const auto& error = match.Result.Error) info.ErrorInfo = {error->Error, error->Code};
  return info;
}

}  // namespace

// ShowInterstitialStream, ShowRewardedStream and the adapter streams must be bound in the same
// container, since the factories resolve them from it.
void AdResultStreamsInstaller(Container& container) {
  BindSharedStream<IInterstitialShownStream>(container, [](Container& c) {
    return PairWithLatest(c.Resolve<ShowInterstitialStream>(), c.Resolve<IAdInterstitialShownStream>())
        .Select(&InterstitialShownOf);
  });
  BindSharedStream<contracts::IInterstitialHiddenStream>(container, [](Container& c) {
    return PairWithLatest(c.Resolve<ShowInterstitialStream>(), c.Resolve<IAdInterstitialHiddenStream>())
        .Select(&InterstitialHiddenOf);
  });
  BindSharedStream<IRewardedShownStream>(container, [](Container& c) {
    return FirstAfterEach(c.Resolve<ShowRewardedStream>(), c.Resolve<IAdRewardedShownStream>())
        .Select(&RewardedInfoOf<AdInfo>);
  });
  BindSharedStream<IRewardedHiddenStream>(container, [](Container& c) {
    return FirstAfterEach(c.Resolve<ShowRewardedStream>(), c.Resolve<IAdRewardedHiddenStream>())
        .Select(&RewardedHiddenOf);
  });
  BindSharedStream<IRewardedCompletedStream>(container, [](Container& c) {
    return PairWithLatest(c.Resolve<ShowRewardedStream>(), c.Resolve<IAdRewardedCompletedStream>())
        .Select(&RewardedInfoOf<AdInfo>);
  });
}

}  // namespace lorvane::native
