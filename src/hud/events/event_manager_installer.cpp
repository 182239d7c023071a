/*
 * Reads the "events" configuration and binds in the container the calendar, the themes, the
 * unlocking of events and the manager that runs them.
 */
#include "hud/events/event_manager_installer.h"

#include "engine/assets/pictures.h"
#include "engine/core/packaged.h"
#include "foundation/binding.h"
#include "hud/events/event_manager_schedule.h"
#include "hud/events/word_game_event_data_validator.h"
#include "hud/events/word_game_event_manager.h"
#include "hud/events/word_game_event_user_data.h"

namespace lorvane::hud {

void EventManagerInstaller(Container& container) {
  const JsonReader config = LoadConfig("events");
  container.BindValue(EventSchedule::Read(config));
  // The factory holds its own reader of the themes, as `config` is a local of this function. The
  // pictures are resolved only when the list is made.
  container.BindFactory<WordGameEventDataList>([themes = config["themes"]](Container& services) {
    return std::make_shared<WordGameEventDataList>(
        WordGameEventDataList::Read(themes, services.Resolve<Pictures>()));
  });

  // The validator starts first, so that an event unlocked by the profile is joined at once.
  BindController<WordGameEventDataValidator>(container);
  container.Bind<WordGameEventUserData>();
  container.Bind<EventManagerSchedule>();
  BindController<WordGameEventManager, contracts::IActualEvent>(container);
}

}  // namespace lorvane::hud
