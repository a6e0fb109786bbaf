// The six sets of archives that can be replaced by a download.
#pragma once

#include <array>
#include <string_view>

namespace tidehall::ResHotConfig {

constexpr std::string_view MAINKEY = "main";
constexpr std::string_view MININIUNIU = "miniNiuniu";
constexpr std::string_view MINICAR = "miniCar";
constexpr std::string_view MINISDB = "miniSdb";
constexpr std::string_view MINIHLZZ = "miniHlzz";
constexpr std::string_view MINISGLB = "miniSglb";

struct ArchiveSet {
    std::string_view key;
    std::string_view versionFile;
};

constexpr std::array<ArchiveSet, 6> kSets = {{
    {MAINKEY, "mainVersion.txt"},
    {MININIUNIU, "minigame/niuniu/Version.txt"},
    {MINICAR, "minigame/car/Version.txt"},
    {MINISDB, "minigame/sdb/Version.txt"},
    {MINIHLZZ, "minigame/hlzz/Version.txt"},
    {MINISGLB, "minigame/SGLB/Version.txt"},
}};

// Gives ResHotMgr a worker for each set that has none.
void Init();

}  // namespace tidehall::ResHotConfig
