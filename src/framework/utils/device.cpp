#include "framework/utils/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/utsname.h>

#include "base/files.h"
#include "base/log.h"
#include "base/text.h"
#include "engine/platform/screen.h"
#include "framework/config/phone_model.h"
#include "framework/utils/conversions.h"

namespace tidehall {
namespace {

std::string SystemFile(const std::string& path, std::string_view otherwise) {
    const std::string content = ReadFile(path).value_or("");
    return std::string(Trim(content).empty() ? otherwise : Trim(content));
}

struct Address {
    std::string interface;
    bool isLoopback;
    uint32_t firstBytes;
};

uint32_t LittleEndian(const void* address) {
    const auto* bytes = static_cast<const uint8_t*>(address);
    return bytes[0] | bytes[1] << 8 | bytes[2] << 16 | uint32_t{bytes[3]} << 24;
}

std::vector<Address> LocalAddresses() {
    std::vector<Address> addresses;
    ifaddrs* list = nullptr;
    if (getifaddrs(&list) != 0) return addresses;
    for (const ifaddrs* entry = list; entry; entry = entry->ifa_next) {
        if (!entry->ifa_addr || !(entry->ifa_flags & IFF_UP)) continue;
        const auto add = [&](const void* bytes) {
            addresses.push_back({entry->ifa_name, (entry->ifa_flags & IFF_LOOPBACK) != 0, LittleEndian(bytes)});
        };
        if (entry->ifa_addr->sa_family == AF_INET) add(&reinterpret_cast<sockaddr_in*>(entry->ifa_addr)->sin_addr);
        if (entry->ifa_addr->sa_family == AF_INET6) add(&reinterpret_cast<sockaddr_in6*>(entry->ifa_addr)->sin6_addr);
    }
    freeifaddrs(list);
    return addresses;
}

std::string Logged(std::string_view label, const std::string& value) {
    Log::Info("{}{}", label, value);
    return value;
}

}  // namespace

Device::Device() {
    utsname names{};
    uname(&names);
    uniqueId = SystemFile("/etc/machine-id", names.nodename);
    model = SystemFile("/sys/class/dmi/id/product_name", names.machine);
    brand = SystemFile("/sys/class/dmi/id/sys_vendor", "");
    system = fmt::format("{} {}", names.sysname, names.release);
}

namespace GameUtils {

std::string GetMachineID() {
    return GetMD5String(Device::Instance().uniqueId);
}

std::string GetPhoneModel() {
    return Logged("设备型号: ", Device::Instance().model);
}

std::string GetPhoneBrand() {
    return Device::Instance().brand;
}

std::string GetOperators() {
    return Device::Instance().carrier;
}

std::string GetOsVersion() {
    return Logged("系统版本: ", Device::Instance().system);
}

std::string GetChannelInfo() {
    return Logged("ChannelInfo：", "");
}

std::string GetNetType() {
    std::string type = "UnKnow";
    for (const Address& address : LocalAddresses()) {
        if (address.isLoopback) continue;
        if (!address.interface.starts_with("ww") && !address.interface.starts_with("rmnet")) return "WIFI";
        type = "4G";
    }
    return type;
}

uint32_t GetIP() {
    const std::vector<Address> addresses = LocalAddresses();
    return addresses.empty() ? 0 : addresses.back().firstBytes;
}

bool Flag_ExternScreen() {
    for (int id = 1; const auto row = PhoneModel::GetPhoneModelByID(id); ++id) {
        if (row->Mode_ == GetPhoneModel()) return true;
    }
    return false;
}

bool CurrentScreenRatio() {
    constexpr float kTallScreen = 1.8f;
    const Vec2 size = Screen::Instance().Size();
    return size.y / size.x >= kTallScreen;
}

}  // namespace GameUtils
}  // namespace tidehall
