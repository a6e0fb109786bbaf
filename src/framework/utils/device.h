// What the client knows of the machine it runs on.
#pragma once

#include <cstdint>
#include <string>

#include "base/singletion.h"

namespace tidehall {

// Filled from the system on first use; start-up sets what only it or the host knows.
struct Device : Singletion<Device> {
    Device();

    // For downloads, avatars and posters, without a closing "/". While it is empty nothing is kept on disk.
    std::string dataFolder;
    std::string uniqueId;
    std::string model;
    std::string brand;
    std::string system;
    std::string carrier;
};

namespace GameUtils {

constexpr uint8_t GetDeviceType() {
    return 16;
}
constexpr uint8_t GetLogonType() {
    return 2;
}

// The MD5 of the device's identifier: 32 hexadecimal digits.
std::string GetMachineID();
std::string GetPhoneModel();
std::string GetPhoneBrand();
std::string GetOperators();
std::string GetOsVersion();
std::string GetChannelInfo();
// "WIFI" on a local network, "4G" on a carrier's, else "UnKnow".
std::string GetNetType();
// The first four bytes of the machine's last address, the first one lowest; 0 without any.
uint32_t GetIP();

// Whether the phone-model table lists this device as having a notch.
bool Flag_ExternScreen();
// Whether the screen is at least 1.8 times as high as wide.
bool CurrentScreenRatio();

}  // namespace GameUtils
}  // namespace tidehall
