// What a kind keeps for each of its displays: the arguments it was asked with, or the result it ends with.
#pragma once

#include <map>
#include <string_view>
#include <utility>

#include "navigation/popups/popup_flow_entity.h"

namespace lorvane::navigation {

// The half that does not depend on the type of the data.
class PopupFlowEntityDataDelegateBase {
 public:
  explicit PopupFlowEntityDataDelegateBase(PopupFlowEntity<>& entity) : entity_(entity) {}

 protected:
  void AfterDisplay(PopupFlowToken token, Action forget);
  void ReportMissing(PopupFlowToken token, std::string_view context) const;
  [[noreturn]] void ThrowMissing(PopupFlowToken token) const;
  void ReportMissingForUpdate(PopupFlowToken token) const;

  PopupFlowEntity<>& entity_;

 private:
  CompositeDisposable forgetting_;
};

//   PopupFlowEntityDataDelegate<Prize> prizes_{*this};
// Data is forgotten by itself, the frame after its display has ended.
template <class Data>
class PopupFlowEntityDataDelegate : public PopupFlowEntityDataDelegateBase {
 public:
  using PopupFlowEntityDataDelegateBase::PopupFlowEntityDataDelegateBase;

  // Both ask for a display with this data. If the kind merges, it replaces that of the display it joins.
  PopupFlowToken Add(Data data) {
    const PopupFlowToken token = entity_.Display();
    AddData(token, std::move(data));
    return token;
  }
  Observable<Unit> Display(Data data) { return entity_.GetClosedStream(Add(std::move(data))); }

  void AddData(PopupFlowToken token, Data data) {
    const bool isNew = datas_.insert_or_assign(token, std::move(data)).second;
    if (isNew) AfterDisplay(token, [this, token] { RemoveData(token); });
  }
  void UpdateData(PopupFlowToken token, Data data) {
    if (!datas_.contains(token)) return ReportMissingForUpdate(token);
    AddData(token, std::move(data));
  }
  bool RemoveData(PopupFlowToken token) { return datas_.erase(token) > 0; }

  // Copies, which are safe to keep across a wait. A display that has none gets Data{}, except that one which
  // requires its data in order to show fails to load, and ends.
  Data GetConfigureData(PopupFlowToken token, bool required = true) const {
    if (required && !datas_.contains(token)) ThrowMissing(token);
    return GetData(token, "");
  }
  Data GetLivingLoopData(PopupFlowToken token, bool log = true) const {
    return GetData(token, log ? "LivingLoop" : "");
  }
  Data GetClosedData(PopupFlowToken token, bool log = true) const {
    return GetData(token, log ? "Closed" : "");
  }
  Data GetData(PopupFlowToken token, std::string_view context) const {
    if (const auto found = datas_.find(token); found != datas_.end()) return found->second;
    if (!context.empty()) ReportMissing(token, context);
    return Data{};
  }

  // The display's data as it stands when the display ends: how a kind hands back a result.
  Observable<Data> WhenClosed(PopupFlowToken token) const {
    return entity_.GetClosedStream(token).Select([this, token] { return GetClosedData(token); });
  }

 private:
  std::map<PopupFlowToken, Data> datas_;
};

}  // namespace lorvane::navigation
