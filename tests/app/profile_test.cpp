/*
 * Checks the profile page's rules by calling them directly, without a fixture: the text for
 * remaining card time, and the fault texts for renaming, feedback and certification. An empty
 * string means that no fault was found. Inputs with several faults pin which of them is reported
 * first.
 */
#include <gtest/gtest.h>

#include "app/profile/profile_rules.h"

namespace tidehall {
namespace {

TEST(Profile, TheMonthCardShowsItsTwoLargestUnits) {
    // 88'200 seconds is one day and thirty minutes: the minutes are dropped and the zero hours
    // stay, since only two units are shown.
    const std::pair<int64_t, const char*> cases[]{{-90'000, "无"},      {59, "无"},           {60, "1分钟"},
                                                  {3660, "1小时1分钟"}, {88'200, "1天0小时"}, {183'600, "2天3小时"}};
    for (const auto& [seconds, text] : cases) EXPECT_EQ(MonthCardTimeText(seconds), text) << seconds;
}

TEST(Profile, ANickNameNeedsACardAndMustFit) {
    EXPECT_EQ(RenameFault(1, "一二三四五六七"), "");
    EXPECT_EQ(RenameFault(1, "abcdefghijklmno"), "");
    // Fifteen letters pass where eight Chinese characters fail, so the limit is no plain character
    // count.
    EXPECT_EQ(RenameFault(1, "一二三四五六七八"), "名字长度超出限制");
    EXPECT_EQ(RenameFault(1, ""), "请输入昵称");
    // This name is too long as well, but the missing card is reported first.
    EXPECT_EQ(RenameFault(0, "一二三四五六七八"), "改名卡数量不够");
}

TEST(Profile, FormsNameTheirFirstFault) {
    std::string smileys;
    for (int i = 0; i < 200; ++i) smileys += "\U0001F600";
    EXPECT_EQ(FeedbackFault(smileys, "a", "13800000000"), "反馈内容超出限制");
    EXPECT_EQ(CertificationFault("", ""), "请输入真实姓名");
    EXPECT_EQ(CertificationFault("张三", ""), "请输入身份证号");
    // The first 17 digits have the weighted sum 167, which leaves 2 modulo 11 and so calls for X
    // as the check character. The final 1 is therefore wrong, while a lower-case x is accepted.
    EXPECT_EQ(CertificationFault("张三", "110105194912310021"), "身份证号格式错误");
    EXPECT_EQ(CertificationFault("张三", "11010519491231002x"), "");

    EXPECT_EQ(FeedbackFault("", "", ""), "请输入反馈内容");
    EXPECT_EQ(FeedbackFault("好", "", ""), "请输入姓名");
    EXPECT_EQ(FeedbackFault("好", "张三", ""), "请输入联系方式");
    EXPECT_EQ(FeedbackFault("好", "张三", "1380013800"), "请输入正确的联系方式");
    EXPECT_EQ(FeedbackFault("好", "🐟🐟🐟🐟🐟🐟🐟🐟", "13800138000"), "名字长度超出限制");
    EXPECT_EQ(FeedbackFault("好", "张三", "13800138000"), "");
}

}  // namespace
}  // namespace tidehall
