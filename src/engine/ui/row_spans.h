// Where each row of a long list lies, when only the rows seen so far have been measured.
#pragma once

#include <vector>

namespace lorvane::inline engine {

class RowSpans {
 public:
  // Every row is taken to be `length` long until it is measured.
  void Reset(int count, float length, float spacing);

  int Count() const { return static_cast<int>(starts_.size()) - 1; }
  double Start(int row) const { return starts_[static_cast<std::size_t>(row)]; }
  double Length(int row) const { return Start(row + 1) - Start(row) - spacing_; }
  double Total() const { return Count() > 0 ? starts_.back() - spacing_ : 0; }
  // The row at or just before this position, the first or last one beyond the ends. Needs a row.
  int RowAt(double position) const;

  // Returns how much longer the row has become.
  double SetLength(int row, float length);

 private:
  // One more than there are rows.
  std::vector<double> starts_{0};
  float spacing_ = 0;
};

}  // namespace lorvane::inline engine
