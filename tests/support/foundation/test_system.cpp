/*
 * Builds the desktop system on the surroundings, which are the first base and so exist before it,
 * and lets a test read back what the system journals.
 */
#include "support/foundation/test_system.h"

#include "engine/core/container.h"

namespace lorvane {

TestSystem::TestSystem()
    : System(Time,
             {.DataFolder = Folder.Path(),
              .Flush = desktop::DiskFiles::Flush::Skip,
              .JournalSink = [&entries = JournalEntries](const Json& entry) { entries.push_back(entry); }}) {}

void TestSystem::Install(Container& container) {
  System::Install(container);
  // Bound by reference, so draws by the code under test move the same sequence that the test sees
  // in Dice.
  container.BindReference(Dice);
}

// Filters a copy, so the entries keep their order and the journal stays whole for later questions.
std::vector<Json> TestSystem::Calls(std::string_view service, std::string_view call) const {
  std::vector<Json> calls = JournalEntries;
  std::erase_if(calls,
                [&](const Json& entry) { return entry["service"] != service || entry["call"] != call; });
  return calls;
}

}  // namespace lorvane
