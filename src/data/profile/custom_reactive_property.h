// A profile value that can be watched: subscribers get it at once, and then every change.
#pragma once

#include <string>
#include <string_view>

#include "data/profile/profile_store.h"
#include "engine/core/reactive_property.h"

namespace lorvane::data {

// The value lives in the profile, so its key must be changed only through here or subscribers will miss it.
// A subscription may outlive the profile: it just hears nothing more.
template <class T>
class CustomReactiveProperty : public Observable<T> {
 public:
  CustomReactiveProperty(ProfileStore& store, std::string_view key, T defaultValue = {})
      : CustomReactiveProperty(store, key, defaultValue,
                               ReactiveProperty<T>(store.GetValue(key, defaultValue))) {}
  CustomReactiveProperty(const CustomReactiveProperty&) = delete;
  CustomReactiveProperty& operator=(const CustomReactiveProperty&) = delete;

  T Value() const { return store_.GetValue(key_, defaultValue_); }

  // An equal value stores nothing and tells nobody.
  void SetValue(T value) {
    if (Value() == value) return;
    store_.SetValue(key_, value);
    notifier_.SetValue(value);
  }

 private:
  CustomReactiveProperty(ProfileStore& store, std::string_view key, T defaultValue,
                         ReactiveProperty<T> notifier)
      : Observable<T>(notifier), store_(store), key_(key), defaultValue_(defaultValue), notifier_(notifier) {}

  ProfileStore& store_;
  std::string key_;
  T defaultValue_;
  ReactiveProperty<T> notifier_;
};

}  // namespace lorvane::data
