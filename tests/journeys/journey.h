// The fixture of a test that plays the whole client. Its steps are those of Harness; see docs/testing.md.
#pragma once

#include <gtest/gtest.h>

#include "harness/harness.h"

namespace tidehall {

class Journey : public testing::Test, public Harness {
protected:
    void TearDown() override { Finish(); }
};

}  // namespace tidehall
