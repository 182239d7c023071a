// A base for objects whose members can be listed, read and written by name.
#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/type_key.h"

namespace lorvane::inline foundation {

// A subclass names its members in its constructor.
class PropertyReader {
 public:
  struct Variable {
    std::string VariableName;
    TypeKey VariableType;

    bool operator==(const Variable&) const = default;
  };

  PropertyReader(const PropertyReader&) = delete;
  PropertyReader& operator=(const PropertyReader&) = delete;

  const std::vector<Variable>& GetFields() const { return fields_; }
  const std::vector<Variable>& GetProperties() const { return properties_; }

  // Empty when there is no such property.
  std::any GetValue(std::string_view name) const;
  // Does nothing when there is no such property; throws std::bad_any_cast for a value of another type.
  void SetValue(std::string_view name, const std::any& value);

 protected:
  PropertyReader() = default;
  ~PropertyReader() = default;

  template <class T>
  void DeclareField(std::string name) {
    fields_.push_back({std::move(name), KeyOf<T>()});
  }

  template <class T>
  void DeclareProperty(std::string name, std::function<T()> get, std::function<void(T)> set) {
    properties_.push_back({std::move(name), KeyOf<T>()});
    accessors_.push_back({std::move(get), [set](const std::any& value) { set(std::any_cast<T>(value)); }});
  }

 private:
  struct Accessors {
    std::function<std::any()> Get;
    std::function<void(const std::any&)> Set;
  };

  const Accessors* Find(std::string_view name) const;

  std::vector<Variable> fields_;
  std::vector<Variable> properties_;
  std::vector<Accessors> accessors_;  // In step with properties_.
};

}  // namespace lorvane::inline foundation
