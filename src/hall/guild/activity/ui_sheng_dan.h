// The Christmas activity's ranking. It opens over the hall or a fish room, and asks afresh each time.
#pragma once

#include "engine/ui/list_view.h"
#include "framework/windows/ui_base.h"
#include "net/protocol/records/rankings.h"

namespace tidehall {

class Image;
class Text;
class UINumBase;

class ShengDanItem : public ListItem<DBO_MB_QueryActivityRankings_List> {
    COMPONENT(ShengDanItem)

private:
    void OnRenderer() override;

    Handle<Text> m_ranking;
    Handle<Image> m_head;
    Handle<Text> m_name;
    Handle<Text> m_num;
};

class UIShengDan : public UIBase {
    COMPONENT(UIShengDan)

private:
    void OnCreate() override;
    void OnStart() override;

    void QuestData();
    void OnRequestRankBack(const ActivityRankingsList& part);
    void OnRequestRankBackFish(const DBO_MB_QueryActivityRankings_SelfandEnd& self);
    void OnRequestFail(const CMD_GP_S_QueryActivityRankingsFail& refusal);
    void OnDismiss();

    Handle<Node> m_main;
    Handle<Text> m_txt_des;
    Handle<Text> m_txt_time;
    Handle<UINumBase> m_num_all;
    Handle<ListView> m_diList;
    Handle<Text> m_txt_selfrank;
    Handle<Text> m_txt_selfnum;

    // The rows of an answer that has not ended yet.
    std::vector<DBO_MB_QueryActivityRankings_List> m_dataList;
};

}  // namespace tidehall
