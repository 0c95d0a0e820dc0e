#include "portable/picture_file_name.h"

#include <gtest/gtest.h>

#include <string>

namespace velkor {
namespace {

TEST(PictureFileName, MakesOneSafeNameEndingInPng) {
  struct Case {
    std::string name;
    std::string expected;
  };
  const Case cases[] = {
      {"6fb976ab49dcec017f1e201e84395983204ae1a7c2abf7ced0a85d692e442799i0",
       "6fb976ab49dcec017f1e201e84395983204ae1a7c2abf7ced0a85d692e442799i0.png"},
      {"abc:0", "abc-0.png"},
      {"abc:0:1200", "abc-0-1200.png"},
      {"-42", "-42.png"},
      {"../../etc/passwd", "-..-etc-passwd.png"},
      {"/tmp/x", "-tmp-x.png"},
      {"a\\b*c?d\"e<f>g|h", "a-b-c-d-e-f-g-h.png"},
      {"line\nbreak\ttab\x7f", "line-break-tab-.png"},
      {".hidden", "hidden.png"},
      {"  spaced out  ", "spaced out.png"},
      {"..", "velkor-picture.png"},
      {"", "velkor-picture.png"},
      {"   ", "velkor-picture.png"},
      {"picture.PNG", "picture.PNG"},
      {"picture.png.", "picture.png"},
      {"ключ", "ключ.png"},
      {"bad\xff\xfe"
       "bytes",
       "bad--bytes.png"},
      {"\xc0\xaf", "--.png"},            // an overlong "/"
      {"\xed\xa0\x80", "---.png"},       // a surrogate
      {"\xe2\x82", "--.png"},            // a cut character
      {"\xf4\x90\x80\x80", "----.png"},  // past U+10FFFF
      // Invisible format characters and C1 controls are left out, so the name shows what it is.
      {"gnp\u202e.exe", "gnp.exe.png"},
      {"\u202eexe.png", "exe.png"},
      {"a\u200bb\u200cc\u200dd\u200ee\u200ff", "abcdef.png"},
      {"\u202a\u202b\u202c\u202d\u2066\u2067\u2068\u2069x", "x.png"},
      {"\u2060\u2061\u2062\u2063\u2064y", "y.png"},
      {"\ufeffz\u00ad\u061c\u180e", "z.png"},
      {"\u0600\u06dd\u070f\ufff9\U000E0001\U000E007F\U0001D173", "velkor-picture.png"},
      {"\u202e.hidden", "hidden.png"},
      {"c1\u0080\u0085\u009f", "c1.png"},
      {"kept\u00a0\u00ae\u2065\u206f", "kept\u00a0\u00ae\u2065.png"},  // neighbours that are no format characters
  };
  for (const Case& c : cases) EXPECT_EQ(picture_file_name(c.name), c.expected) << c.name;
}

TEST(PictureFileName, CutsLongNamesAtACharactersBoundary) {
  EXPECT_EQ(picture_file_name(std::string(300, 'a')), std::string(max_picture_name_bytes, 'a') + ".png");
  // 59 two-byte characters and a half: the cut leaves no part of one.
  std::string cyrillic;
  for (int i = 0; i < 70; ++i) cyrillic += "ж";
  std::string name = picture_file_name("a" + cyrillic);
  EXPECT_EQ(name, "a" + cyrillic.substr(0, 118) + ".png");
}

}  // namespace
}  // namespace velkor
