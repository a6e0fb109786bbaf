// The player's past exchanges, with their card codes.
#pragma once

#include "engine/ui/list_view.h"
#include "framework/windows/ui_base.h"
#include "hall/commerce/exchange/exchange_rules.h"

namespace tidehall {

class Image;
class Text;

// One row of the list, drawn from the record that the list view gives it.
class UITickRecordItem : public ListItem<TicketRecordItemData> {
    COMPONENT(UITickRecordItem)

private:
    void OnRenderer() override;
    void OnCopy();

    Handle<Text> m_id_;
    Handle<Image> m_image_name;
    Handle<Text> m_record_code;
    Handle<Text> m_day;
    Handle<Text> m_time;
};

class UITicketRecord : public UIBase {
    COMPONENT(UITicketRecord)

private:
    void OnCreate() override;
    // Fills the list from the filtered rows, but decides on m_nullImage from the raw answer.
    void OnTickRecordInfo(const CMD_GP_Exchange_RecordList& list);

    // Hidden from OnCreate until the answer arrives.
    Handle<Node> m_Childs;
    Handle<Node> m_nullImage;
    Handle<ListView> m_dl;
};

}  // namespace tidehall
