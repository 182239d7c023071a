/*
 * Finds a declared property by name and calls its getter or setter; the declared fields are not
 * searched.
 */
#include "foundation/utilities/property_reader.h"

namespace lorvane::inline foundation {

std::any PropertyReader::GetValue(std::string_view name) const {
  const Accessors* property = Find(name);
  return property ? property->Get() : std::any();
}

void PropertyReader::SetValue(std::string_view name, const std::any& value) {
  if (const Accessors* property = Find(name)) property->Set(value);
}

const PropertyReader::Accessors* PropertyReader::Find(std::string_view name) const {
  // Both vectors grow together in DeclareProperty, so one index serves both. Of two properties
  // with the same name, the first declared wins.
  for (std::size_t i = 0; i < properties_.size(); ++i) {
    if (properties_[i].VariableName == name) return &accessors_[i];
  }
  return nullptr;
}

}  // namespace lorvane::inline foundation
