/*
 * Fills the daily window in OnStart, then keeps its boxes in step through OnQuestStateUpdate. A
 * click on a claimable box sends the claim and keeps its id in m_curAwardQuestId; the next state
 * change for that id is taken as the answer, and can bring up the award window. The daily list and
 * the activity number do not follow such changes.
 */
#include "hall/guild/tasks/ui_task_panel.h"

#include <fmt/core.h>

#include <algorithm>

#include "app/account/hall_request.h"
#include "app/account/user_data.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_resouce_path.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/guild/tasks/quest_box_item.h"

namespace tidehall {
namespace {

// The slider is measured against this, but the boxes are placed by the last row's cond_count_, so
// the two scales agree while that row asks for 125.
constexpr int kFullActivity = 125;
constexpr int kFirstBoxAward = 1000;
constexpr int kNoPreviousState = -1;

}  // namespace

DEFINE_COMPONENT(UITaskPanel, UIBase, m_dl, m_activeSlider, m_activeText, m_boxParent, m_boxEmpty, m_clickInfo,
                 m_infoImage, m_infoText, HideInfo)

void UITaskPanel::OnCreate() {
    UserData::Instance().OnQuestStateUpdate.Add(this, &UITaskPanel::OnQuestStateUpdate);
}

void UITaskPanel::OnStart() {
    m_dl->SetItems(DailyQuests());
    CreateBoxes();
    const int64_t activity = UserData::Instance().GetActivity();
    m_activeSlider->SetProgress(static_cast<double>(activity), kFullActivity);
    m_activeText->SetNumber(activity);
}

void UITaskPanel::OnClose() {
    // From here on the answer to a pending claim no longer reaches the window.
    UserData::Instance().OnQuestStateUpdate.Remove(this);
    UIHallFeature::OnClose();
    AudioMgr::PlayClose();
}

void UITaskPanel::CreateBoxes() {
    const std::vector<QuestDataItem> rows = QuestRun(kQID_BoxMin);
    m_boxEmpty->SetActive(!rows.empty());
    for (const QuestDataItem& row : rows) {
        // The first row takes the pattern itself, and the later ones take clones of it.
        Node& node = m_boxes.empty() ? m_boxEmpty->GetNode() : m_boxEmpty->GetNode().Clone(*m_boxParent);
        node.SetAnchoredPosition({m_boxParent->Size().x * BoxPlace(row.cond_count_, rows.back().cond_count_), 0});
        QuestBoxItem& box = *m_boxes.emplace_back(node.GetComponent<QuestBoxItem>());
        box.callBack = {this, &UITaskPanel::OnClickBoxBtn};
        box.SetData(row);
    }
    // States come last, so that no clone is made from a box that has already been given one.
    for (const auto& box : m_boxes) box->SetState(StateOfBox(box->QuestId()));
}

// Any box fills the bubble, but only an open one brings it up: it stays as it was for the others.
void UITaskPanel::OnClickBoxBtn(QuestBoxItem& box) {
    if (box.State() == BoxState::Open) {
        m_clickInfo->SetParent(box.InfoPos());
        m_clickInfo->SetActive(true);
    }
    BoxAwardInfo(box);
    if (box.State() != BoxState::Claimable) return;
    // One claim is remembered at a time: a click on another box replaces it, and the first answer
    // then updates its box without an award window.
    m_curAwardQuestId = box.QuestId();
    SendToHall(MDM_GP_CUSTOM, SUB_GP_QUEST_WANT_AWARD,
               CMD_Base_QuestWantAward{.quest_id_ = box.QuestId(), .item_idx_ = -1});
}

// A half whose item is no money keeps what it showed before.
void UITaskPanel::BoxAwardInfo(const QuestBoxItem& box) {
    // Box awards run in step with the box quests, from 1000 up: the third box, kQID_BoxMin + 2,
    // has award 1002.
    const auto award = QuestAwardData::GetItemById(kFirstBoxAward + box.QuestId() - kQID_BoxMin);
    if (!award) return;
    const std::vector<GoodsData> goods = BoxGoods(award->items_);
    for (size_t half = 0; half < std::min(goods.size(), m_infoImage.size()); ++half) {
        const GoodsType type = goods[half].type;
        if (type != GoodsType::Gold && type != GoodsType::Diamond) continue;
        SpriteMgr::Set(m_infoImage[half],
                       UIResoucePath::TaskUI + (type == GoodsType::Gold ? "ima_gold" : "ima_diamond"));
        m_infoText.at(half)->SetText(fmt::format("x{}", goods[half].num));
    }
}

void UITaskPanel::HideInfo() {
    m_clickInfo->SetActive(false);
}

void UITaskPanel::OnQuestStateUpdate(int id, int oldState, int newState) {
    for (const auto& box : m_boxes) {
        if (box->QuestId() == id) box->SetState(StateOfBox(id));
    }
    if (m_curAwardQuestId != id) return;
    m_curAwardQuestId.reset();
    // With kNoPreviousState there was no earlier state to change from, so nothing is shown as won.
    if (oldState != kNoPreviousState && newState == kQS_Done) {
        UIShowAwardWindow::Show(BoxGoods(QuestAwardData::ItemsOfQuest(id)));
    }
}

}  // namespace tidehall
