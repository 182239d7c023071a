// Any stored avatar record can be read and changed, and the change is there at the next launch.
#include <cstdint>
#include <cstdlib>

#include "../support/collections/stored_avatars.h"
#include "collections/avatars/avatar_save.h"
#include "desktop/system/openssl_crypto.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  using namespace lorvane;
  log::SetConsoleLevel(log::Level::Off);
  const desktop::OpenSslCrypto crypto;
  const std::string bytes(reinterpret_cast<const char*>(input), size);
  for (const std::string& text : {bytes, base64::Encode(bytes)}) {
    collections::StoredAvatars profile;
    profile.Record = text;
    collections::AvatarSave save(profile, crypto);
    const int untouched = save.GetAvatarCount("owl");
    save.SetAvatarCount("fox", 2);
    save.Reset();
    if (save.GetAvatarCount("fox") != 2 || save.GetAvatarCount("owl") != untouched) std::abort();
  }
  return 0;
}
