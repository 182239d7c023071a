// Keeps one label showing the text of another: a copy shown over the dim, say, and what it copies.
#pragma once

#include "engine/ui/label.h"

namespace lorvane::presentation {

class SynchronizedText final : public Component {
 public:
  SynchronizedText(Ref<Label> source, Ref<Label> destination)
      : source_(std::move(source)), destination_(std::move(destination)) {}

 private:
  // Late, so that it has the last word over anything else that writes the copy in the frame.
  void LateUpdate() override {
    if (source_->IsEnabled() && destination_->IsEnabled() && destination_->Text() != source_->Text())
      destination_->SetText(source_->Text());
  }

  Ref<Label> source_;
  Ref<Label> destination_;
};

}  // namespace lorvane::presentation
