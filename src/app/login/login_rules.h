// The login window's decisions that need no window.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tidehall {

struct CMD_GP_UpdateNotify;

struct RegistrationFault {
    std::string_view text;
    bool needsBox = false;  // a toast otherwise
};

// The first thing that is wrong with a registration form.
std::optional<RegistrationFault> CheckRegistration(std::string_view account, std::string_view password,
                                                   std::string_view nickName);

// The first address of an update offer that names an app package; empty when none does.
std::string PackageUrl(const CMD_GP_UpdateNotify& offer);

struct PackageProgress {
    float bar = 0;
    std::string text;
};

// From the host's "percent_bytesDone_bytesInAll".
PackageProgress ReadPackageProgress(std::string_view report);

}  // namespace tidehall
