// Shows the word being traced, and then its verdict. The next word takes another pill, so that it need
// not wait for the last verdict to end.
#pragma once

#include <string_view>
#include <vector>

#include "data/level/validation_status.h"
#include "engine/animation/tween.h"
#include "engine/scene/ref.h"

namespace lorvane::inline engine {
class Label;
}
namespace lorvane::presentation {
class Box;
class Plate;
}  // namespace lorvane::presentation

namespace lorvane::game {

class WordPreview {
 public:
  WordPreview() = default;
  explicit WordPreview(const presentation::Box& stack);

  void Begin();
  void Write(std::string_view word);
  void Validate(data::ValidationStatus status);
  void Cancel();

 private:
  struct WordPreviewComponent {
    Ref<presentation::Plate> Pill;
    Ref<Label> Text;
    Tween Motion;
  };

  void Finish(Timeline motion);

  std::vector<WordPreviewComponent> previews_;
  std::size_t current_ = 0;
};

}  // namespace lorvane::game
