/*
 * Keeps the feedback text within its weight limit while the player types, and sends it with a name
 * and telephone number once FeedbackFault finds nothing wrong. The server's answer is shown as it
 * comes and closes the dialog.
 */
#include "app/profile/ui_feedback.h"

#include <fmt/core.h>

#include "app/dialogs/ask.h"
#include "app/profile/profile_rules.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/utils/text_checks.h"
#include "framework/utils/ui_tool.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/records/profile.h"

namespace tidehall {
namespace {

constexpr std::string_view kRoomLeftColor = "#FFFFFFFF";
constexpr std::string_view kFullColor = "#FF0000FF";

}  // namespace

DEFINE_COMPONENT(UIFeedback, UIPopUp, content, name, tel, countContral, OnSend)

void UIFeedback::OnCreate() {
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_CLICK_REEDBACK_Respones, &UIFeedback::OnAnswer);
    content->onValueChanged.Add(this, &UIFeedback::OnCheckValuesChange);
    // Run once by hand, so that the counter is filled before the first edit.
    OnCheckValuesChange();
}

void UIFeedback::OnClose() {
    AudioMgr::PlayClose();
    UIHallPopUp::OnClose();
}

void UIFeedback::OnCheckValuesChange() {
    const int limit = content->Limit();
    const int typed = GameUtils::GetStringLength(content->GetText());
    // The text is replaced silently because this method is itself the handler of onValueChanged.
    if (typed > limit) content->SetTextSilently(CutToWeight(content->GetText(), limit));

    const std::string weight = std::to_string(GameUtils::GetStringLength(content->GetText()));
    // The number is measured after the cut, the colour is chosen by the weight before it. With a
    // limit of 200, a weight of 199 keeps kRoomLeftColor, while 200 and 203 both give kFullColor.
    countContral->SetText(
        fmt::format("{}/{}", UITool::ChangeTxtColor(weight, typed < limit ? kRoomLeftColor : kFullColor), limit));
}

void UIFeedback::OnSend() {
    AudioMgr::PlayClick();
    if (const auto fault = FeedbackFault(content->GetText(), name->GetText(), tel->GetText()); !fault.empty()) {
        WindowMgr::ShowSimpleMsg(fault);
        return;
    }
    SendToHall(MDM_GP_CUSTOM, SUB_GP_CLICK_FEEDBACK_Request,
               CMD_GP_CLIECK_FEEDBACK_request{
                   .szDescribe = content->GetText(), .szName = name->GetText(), .szContact = tel->GetText()});
}

void UIFeedback::OnAnswer(const CMD_GP_CLIECK_FEEDBACK_return& answer) {
    WindowMgr::ShowMessageBox(answer.szDescribeString.ToString());
    Close();
}

}  // namespace tidehall
