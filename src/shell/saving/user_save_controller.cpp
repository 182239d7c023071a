#include "shell/saving/user_save_controller.h"

#include "contracts/currency/purchase_report_stream.h"
#include "contracts/level/level_streams.h"
#include "contracts/session/debug_settings.h"
#include "data/profile/user_data.h"
#include "shell/saving/cloud_copy.h"

namespace lorvane::shell {

void UserSaveController::Dispose() {
  AbstractController::Dispose();
  WriteIfDirty();
}

void UserSaveController::InitializeController() {
  EveryFrame(FramePhase::EndOfFrame).Subscribe([this] { WriteIfDirty(); }).AddTo(Disposable);
  LevelsWon()
      .Merge(purchases_->AsUnit().DelayFrame(1))
      .SelectMany([this] { return CopyToCloud(*cloudSaveController_, userData_.Shared()); })
      .Subscribe()
      .AddTo(Disposable);
}

void UserSaveController::WriteIfDirty() {
  if (!debugSettings_->DontSave && userData_->Write()) writtenSinceLastWin_ = true;
}

Observable<Unit> UserSaveController::LevelsWon() {
  return foundWordStream_
      ->Where([this](const data::FoundWordData& word) {
        return word.IsLast() && std::exchange(writtenSinceLastWin_, false);
      })
      .AsUnit();
}

}  // namespace lorvane::shell
