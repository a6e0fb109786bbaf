/*
 * Each label subscribes to its own change list in UserData, then calls Show once itself so that
 * the text is right before the first change. Show rereads the current balance and formats it as
 * money text.
 */
#include "app/dialogs/money_labels.h"

#include "app/account/user_data.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "framework/utils/money_text.h"

namespace tidehall {

DEFINE_COMPONENT(GoldLabel, Component)
DEFINE_COMPONENT(DiamondLabel, Component)

void GoldLabel::OnCreate() {
    UserData::Instance().OnScoreChange.Add(this, &GoldLabel::Show);
    Show();
}

void GoldLabel::Show() {
    GetComponent<Text>()->SetText(GameUtils::MoneyGetStr(UserData::Instance().Gold()));
}

void DiamondLabel::OnCreate() {
    UserData::Instance().SetUserDiamondCount.Add(this, &DiamondLabel::Show);
    Show();
}

void DiamondLabel::Show() {
    GetComponent<Text>()->SetText(GameUtils::MoneyGetStr(UserData::Instance().Diamond()));
}

}  // namespace tidehall
