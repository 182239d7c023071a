// Keeps one label showing the text of another.
#pragma once

#include "engine/ui/label.h"

namespace lorvane::presentation {

class SynchronizedText final : public Component {
 public:
  SynchronizedText(Ref<Label> source, Ref<Label> destination)
      : source_(std::move(source)), destination_(std::move(destination)) {}

 private:
  void Update() override {
    if (source_->IsEnabled() && destination_->IsEnabled()) destination_->SetText(source_->Text());
  }

  Ref<Label> source_;
  Ref<Label> destination_;
};

}  // namespace lorvane::presentation
