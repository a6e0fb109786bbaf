// The ranking window: three boards behind tabs, with the player's own place below.
#pragma once

#include "app/dialogs/hall_feature.h"
#include "engine/ui/list_view.h"
#include "hall/guild/rank/rank_data.h"

namespace tidehall {

class Image;
class Text;

class RankItem : public ListItem<CMD_GP_QueryRankings_List> {
    COMPONENT(RankItem)

private:
    void OnRenderer() override;
    void SetRanking(int place);

    Handle<Image> m_ground;
    Handle<Image> m_cup;
    Handle<Text> m_ranking;
    Handle<Image> m_head;
    Handle<Text> m_name;
    Handle<Image> m_vip;
    Handle<Image> m_type;
    Handle<Text> m_num;
};

class UIRank : public UIHallFeature {
    COMPONENT(UIRank)

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    void OnToggleChange(int index);
    void RequestBoard(RankType type);
    void OnDataFish(RankType type, const RankBoard& board);
    void SetSelf(RankType type, const RankBoard& board);
    void OnCloseUI();

    Handle<Node> m_MainPanel;
    Handle<ListView> m_list;
    // The player's own line. `rank` says that there is no place to show.
    Handle<Node> m_rank;
    Handle<Text> m_ranking;
    Handle<Image> m_vip;
    Handle<Image> m_type;
    Handle<Text> m_num;
};

}  // namespace tidehall
