/*
 * Checks the two steps from a packed affix dictionary to plain words: unpacking the roots, then
 * adding the forms that their flags allow.
 */
#include "content/sources/affix_dictionary.h"

#include <gmock/gmock.h>

namespace lorvane::content {
namespace {

using namespace std::string_view_literals;
using testing::ElementsAre;

TEST(AffixDictionary, UnpacksRootsThatShareTheirStart) {
  // The sv suffix keeps the full length, as the zero bytes would end a C string. The 3 before o
  // makes caso reuse cas from casa.
  EXPECT_THAT(UnpackRoots("\2\0casa/S\3o\0luz\0\37\377"sv), ElementsAre("casa/S", "caso", "luz"));
}

TEST(AffixDictionary, AppliesTheSuffixesWhoseConditionHolds) {
  constexpr auto Rules =
      "SFX S Y 3\n"
      "SFX S   0   s     [aeo]\n"
      "SFX S   z   ces   z\n"
      "SFX S   0   es    [^aeoz]\n"
      "SFX V Y 2\n"
      "SFX V   ar  \xF3  [^c]ar\n"
      "SFX V   r   0     .r\n"
      "PFX R Y 1\n"
      "PFX R   0   re    .\n";
  // tocó is absent because [^c]ar refuses a c before ar, amigos because its 6 letters exceed the
  // limit of 5, and remar because prefix rules are not applied.
  EXPECT_THAT(ExpandRoots({"luz/S", "mar/SR", "amar/V", "tocar/V", "nube/S", "amigo/S"}, Rules, 5),
              ElementsAre("luz", "luces", "mar", "mares", "amar", "amó", "ama", "tocar", "toca", "nube",
                          "nubes", "amigo"));
}

}  // namespace
}  // namespace lorvane::content
