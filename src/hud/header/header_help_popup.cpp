#include "hud/header/header_help_popup.h"

#include "contracts/navigation/active_view.h"
#include "hud/common_injectables.h"
#include "hud/header/header_exposer.h"

namespace lorvane::hud {

void HeaderHelpPopupFlowEntity::Initialize() {
  common_->HeaderExposer->HelpButton->OnClickAsObservable()
      .Where([this] { return common_->ActiveView->Value() == view_; })
      .Subscribe([this] { Display(); })
      .AddTo(Disposable);
}

}  // namespace lorvane::hud
