/*
 * Shows an activity's ranking once the whole answer has arrived. The rows come in parts that
 * gather in m_dataList; the finishing message then hands them to the list and fills in the
 * player's own place and the total. Until then the panel stays hidden, and a refusal closes the
 * window and shows the server's text instead.
 */
#include "hall/guild/activity/ui_sheng_dan.h"

#include <fmt/core.h>

#include "app/dialogs/ask.h"
#include "app/feature_hooks.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/head_tool.h"
#include "framework/widgets/ui_number.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/activity/activity_config.h"

namespace tidehall {
namespace {

constexpr float kScrollSeconds = 0.25f;

}  // namespace

DEFINE_COMPONENT(ShengDanItem, ListRow, m_ranking, m_head, m_name, m_num)

void ShengDanItem::OnRenderer() {
    // Ranking counts from zero: 0 is shown as 1.
    m_ranking->SetNumber(Item().Ranking + 1);
    HeadTool::Show(m_head, Item().szHttpHead.ToString());
    m_name->SetText(Item().szNickName.ToString());
    m_num->SetNumber(Item().llCount);
}

DEFINE_COMPONENT(UIShengDan, UIBase, m_main, m_txt_des, m_txt_time, m_num_all, m_diList, m_txt_selfrank, m_txt_selfnum,
                 OnDismiss)

void UIShengDan::OnCreate() {
    m_main->SetActive(false);
    // Without a row for this activity both texts stay as the template has them.
    if (const auto activity = ActivityConfig::Get(FeatureHooks::kShengDanActivity)) {
        m_txt_des->SetText(activity->des);
        m_txt_time->SetText(activity->time_des);
    }
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RINKINGS_RETURN,
           &UIShengDan::OnRequestRankBack);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RINKINGS_RETURN_finish,
                    &UIShengDan::OnRequestRankBackFish);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RANKING_LIST_FAIL, &UIShengDan::OnRequestFail);
}

void UIShengDan::OnStart() {
    AskWithRetry(kLongWait, {this, &UIShengDan::QuestData}, {this, &UIBase::Close});
}

void UIShengDan::QuestData() {
    // AskWithRetry is given this method to ask with. Emptying the list first keeps rows of a
    // broken-off answer from being listed again beside the new ones.
    m_dataList.clear();
    SendToHall(MDM_GP_CUSTOM, SUB_GP_ACTIVITY_RANKING_LIST,
               CMD_GP_C_ActivityRankingList{.nActivityId = FeatureHooks::kShengDanActivity});
}

void UIShengDan::OnRequestRankBack(const ActivityRankingsList& part) {
    m_dataList.insert(m_dataList.end(), part.list.begin(), part.list.end());
}

void UIShengDan::OnRequestRankBackFish(const DBO_MB_QueryActivityRankings_SelfandEnd& self) {
    m_main->SetActive(true);
    // The exchange hands over the gathered rows and leaves m_dataList empty for another answer.
    m_diList->SetItems(std::exchange(m_dataList, {}));
    m_diList->ScrollToRow(0, kScrollSeconds);
    // Unlike a row's Ranking, this place counts from one, and 0 means that the player is not
    // ranked: 5 reads "第5名".
    m_txt_selfrank->SetText(self.dwCurRank != 0 ? fmt::format("第{0}名", self.dwCurRank) : "未上榜");
    m_txt_selfnum->SetNumber(self.llCount);
    m_num_all->SetValue(self.llTotalScore);
}

void UIShengDan::OnRequestFail(const CMD_GP_S_QueryActivityRankingsFail& refusal) {
    Close();
    WindowMgr::ShowMessageBox(refusal.szDescribeString.ToString());
}

void UIShengDan::OnDismiss() {
    AudioMgr::PlayClose();
    Close();
}

}  // namespace tidehall
