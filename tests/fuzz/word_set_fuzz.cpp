// Any bytes decode as a list of words no longer than they are, whose real words survive being saved again.
#include <cstdint>
#include <cstdlib>

#include "data/words/coded_word_serializer.h"
#include "engine/core/base64.h"
#include "engine/core/log.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* input, std::size_t size) {
  using namespace lorvane;
  using namespace lorvane::data;
  log::SetConsoleLevel(log::Level::Off);

  const std::string_view bytes(reinterpret_cast<const char*>(input), size);
  CodedWordSerializer::Decode(bytes);
  CodedWordList words = CodedWordSerializer::Decode(base64::Encode(std::string("ZUBD\1").append(bytes)));
  if (words.size() > size) std::abort();

  std::erase_if(words, [](CodedWord word) { return !word.IsSpelledIn(Language::En); });
  if (CodedWordSerializer::Decode(CodedWordSerializer::Encode(words)) != words) std::abort();
  return 0;
}
