// A folder of a test's own, removed with all that it holds.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "base/files.h"

namespace tidehall {

class TempFolder {
public:
    TempFolder() { EXPECT_TRUE(mkdtemp(m_path.data())); }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(m_path); }

    std::string operator/(const std::string& name) const { return m_path + "/" + name; }
    void Write(const std::string& name, std::string_view bytes) const { EXPECT_TRUE(ReplaceFile(*this / name, bytes)); }

private:
    std::string m_path = testing::TempDir() + "tidehall-XXXXXX";
};

}  // namespace tidehall
