// The conditions that keep a season to some clients: "country=FR,platform!=ios".
#pragma once

#include <compare>
#include <string>
#include <string_view>
#include <vector>

namespace lorvane::backend {

enum class FilterOperator { Equals, NotEquals };

struct Filter {
  std::string Key;
  std::string Value;
  FilterOperator Operator = FilterOperator::Equals;

  std::string ToString() const;
  auto operator<=>(const Filter&) const = default;
};

class FilterCollection {
 public:
  FilterCollection() = default;
  // Whatever is not a key, an operator and a value is skipped.
  explicit FilterCollection(std::string_view text);

  // Strictly, the client has the very same filters. Otherwise it only has to satisfy each of these.
  bool Matches(const std::vector<Filter>& clientFilters, bool isStrictFilteringEnabled) const;

  const std::vector<Filter>& Items() const { return filters_; }
  std::string ToString() const;

 private:
  std::vector<Filter> filters_;
};

}  // namespace lorvane::backend
