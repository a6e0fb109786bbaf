// What the stored settings remember of the last login, and when that allows an automatic one.
#pragma once

#include <optional>
#include <string>

namespace tidehall {

struct Credentials {
    std::string account;
    // The MD5 digest of the password, which is all that is ever sent or stored.
    std::string digest;

    // A WeChat account has its own name for a password.
    static Credentials OfWeChat(const std::string& account);
    // A password field that still holds the remembered digest is taken as it is.
    static Credentials OfTyped(const std::string& account, const std::string& password);

    bool operator==(const Credentials&) const = default;
};

namespace RememberedLogin {

constexpr int kAutoLoginDays = 7;

// The last account that logged in with a password; blank when there was none.
Credentials Account();
void RememberAccount(const Credentials& credentials);
void RememberWeChat(const std::string& account);
// Allows automatic login for the next seven days, and saves the settings.
void RenewPeriod();

// Who may be logged in unasked. The first call after a logout gives nobody.
std::optional<Credentials> TakeAutomatic();

}  // namespace RememberedLogin
}  // namespace tidehall
