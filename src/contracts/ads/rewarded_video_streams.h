// Asking for a rewarded video, and hearing how it went. The answer never comes inside the asking call.
#pragma once

#include "contracts/ads/rewarded_video.h"
#include "engine/core/observable.h"
#include "foundation/streams/stream_bases.h"

namespace lorvane::contracts {

struct RewardedRequestData {
  RewardedVideoPlacement Placement{};
  contracts::Reward Reward;
  // Asked from the popup that offers one more video.
  bool FromLoop = false;
};

struct RewardedCompletedData {
  RewardedInfo Rewarded;
  int CoinsRewardAmount = 0;
};

struct RewardedProcessCompletedData {
  contracts::RewardedRequestData RewardedRequestData;
  // The video was watched to its end.
  bool Completed = false;
};

class IRewardedVideoRequestedStream : public IStream<RewardedRequestData> {
 public:
  virtual void RewardedVideoRequested(const RewardedRequestData& request) = 0;
};

class RewardedVideoRequestedStream final : public SubjectStream<IRewardedVideoRequestedStream> {
 public:
  void RewardedVideoRequested(const RewardedRequestData& request) override { OnNext(request); }
};

class IRewardedVideoCompletedStream : public IStream<RewardedCompletedData> {
 public:
  virtual void RewardedVideoCompleted(const RewardedCompletedData& video) = 0;
};

class RewardedVideoCompletedStream final : public SubjectStream<IRewardedVideoCompletedStream> {
 public:
  void RewardedVideoCompleted(const RewardedCompletedData& video) override { OnNext(video); }
};

// One value for each request, once its error message or reward popup has closed.
class IRewardedProcessCompletedStream : public IStream<RewardedProcessCompletedData> {
 public:
  virtual void RewardedProcessCompleted(const RewardedProcessCompletedData& outcome) = 0;

  // Whether each video of one placement was watched to its end.
  Observable<bool> OutcomesOf(RewardedVideoPlacement placement) const;
};

class RewardedProcessCompletedStream final : public SubjectStream<IRewardedProcessCompletedStream> {
 public:
  void RewardedProcessCompleted(const RewardedProcessCompletedData& outcome) override { OnNext(outcome); }
};

}  // namespace lorvane::contracts
