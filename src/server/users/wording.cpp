/*
 * Finds rude words in what players write. The text is decoded, cut into words at everything that
 * is not a letter, and each word is compared in upper case with a fixed list.
 */
#include "server/users/wording.h"

#include <algorithm>
#include <string>

#include "engine/text/utf8.h"

namespace lorvane::server {
namespace {

// Entries must be upper case and made of letters only, or no word could ever match them.
constexpr std::u32string_view OffensiveWords[] = {U"ARSCHLOCH", U"ASSHOLE", U"BITCH", U"CARALHO",  U"CAZZO",
                                                  U"CONNARD",   U"FUCK",    U"IDIOT", U"KLOOTZAK", U"MERDA",
                                                  U"MERDE",     U"MIERDA",  U"NAZI",  U"PUTA",     U"SALOPE",
                                                  U"SCHEISSE",  U"STRONZO", U"SHIT"};

}  // namespace

bool IsOffensive(std::string_view text) {
  std::u32string word;
  // The added space closes the last word, which would otherwise never be compared.
  for (const char32_t letter : utf8::Decode(text) + U' ') {
    if (utf8::IsLetter(letter)) {
      word += utf8::ToUpper(letter);
      continue;
    }
    // Two separators in a row leave an empty word here, which matches nothing. "shit7" is caught,
    // since the digit ends the word; "shitake" is not.
    if (std::ranges::count(OffensiveWords, word) > 0) return true;
    word.clear();
  }
  return false;
}

}  // namespace lorvane::server
