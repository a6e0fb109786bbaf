/*
 * Checks small helpers at their limits: text conversion, a digest, file names from outside, and
 * money arithmetic that stops at its bounds.
 */
#include <gtest/gtest.h>

#include <vector>

#include "base/checked.h"
#include "base/files.h"
#include "base/md5.h"
#include "base/text.h"

namespace tidehall {
namespace {

TEST(Text, ConvertsBothWaysAndReplacesMalformedInput) {
    EXPECT_EQ(ToUtf16("a鱼🐟"), u"a鱼🐟");
    EXPECT_EQ(ToUtf8(u"a鱼🐟"), "a鱼🐟");
    // The overlong pair C0 80 and the character cut off after two bytes each become a single
    // replacement character.
    EXPECT_EQ(ToUtf16("\xC0\x80z\xE9\xB1"), u"\uFFFDz\uFFFD");
    EXPECT_EQ(ToUtf8(std::u16string{0xD83D, u'x'}), "\uFFFDx");
}

TEST(Md5, MatchesAKnownDigest) {
    EXPECT_EQ(Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Files, NamesThatLeaveTheFolderAreRefused) {
    for (const char* name : {"", "/etc/passwd", "../a", "a/../../b", "a\\b", "a/", "."}) {
        EXPECT_FALSE(StaysInsideFolder(name)) << name;
    }
    // Two dots inside a name are harmless. Only a whole path part of ".." climbs out.
    EXPECT_TRUE(StaysInsideFolder("minigame/car/a..b.zip"));
}

TEST(Money, NeverWraps) {
    // Results stick at kMostMoney and at its negative instead of overflowing.
    EXPECT_EQ(AddMoney(kMostMoney, 1), kMostMoney);
    EXPECT_EQ(SubtractMoney(-kMostMoney, 5), -kMostMoney);
    EXPECT_EQ(MultiplyMoney(kMostMoney, -2), -kMostMoney);
    EXPECT_EQ(SumMoney(std::vector<int64_t>{kMostMoney, 7, kMostMoney}), kMostMoney);
    EXPECT_EQ(SumMoney(std::vector<int64_t>{3, -5, 4}), 2);
    EXPECT_EQ(Saturate<uint16_t>(70000), 65535);
}

}  // namespace
}  // namespace tidehall
