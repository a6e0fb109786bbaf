// The fish room's debug console: a command line for the server's test commands, and F11 to preview a sweep.
// The room opens it when the stored setting "DebugTools" is 1.
#pragma once

#include <optional>
#include <string_view>

#include "framework/windows/ui_base.h"
#include "net/protocol/records/fish_requests.h"

namespace tidehall {

class InputField;

// "yuchao 3" asks for a tide and "yu 17" for a fish.
std::optional<CMD_C_TestScence> ParseTestCommand(std::string_view line);

class GameCMD : public UIBase {
    COMPONENT(GameCMD)

public:
    static constexpr const char* kSetting = "DebugTools";

private:
    void OnUpdate() override;
    void OnSubmit();
    void PreviewSweep();

    Handle<InputField> content;
};

}  // namespace tidehall
