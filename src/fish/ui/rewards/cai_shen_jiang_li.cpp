/*
 * Shows the running total, its latest rise and the time left; RefreshScore and SetTime do nothing
 * while the total or the whole second stays the same.
 */
#include "fish/ui/rewards/cai_shen_jiang_li.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite_text.h"

namespace tidehall {

DEFINE_COMPONENT(CaiShenJiangLi, Component, m_img_progress, m_txt_time, m_txt_add, m_txt_leiji, m_go_addPart)

void CaiShenJiangLi::SetTotal(int64_t total) {
    m_curTotal = total;
    m_txt_leiji->SetNumber(total);
    m_go_addPart->SetActive(false);
}

void CaiShenJiangLi::RefreshScore(int64_t total) {
    if (total == m_curTotal) return;
    // The rise is taken before SetTotal overwrites m_curTotal: 500 to 800 shows 300.
    if (total > m_curTotal) m_txt_add->SetNumber(SubtractMoney(total, m_curTotal));
    SetTotal(total);
    m_go_addPart->SetActive(true);
}

void CaiShenJiangLi::SetTime(double secondsLeft, double period) {
    // With 4.2 seconds left of 10 the text shows 5 and the picture is filled to 0.42.
    const auto seconds = static_cast<int64_t>(std::ceil(secondsLeft));
    if (std::exchange(m_curTime, seconds) == seconds) return;
    m_txt_time->SetNumber(seconds);
    m_img_progress->SetFillAmount(period > 0 ? static_cast<float>(secondsLeft / period) : 0);
}

}  // namespace tidehall
