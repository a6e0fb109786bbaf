// All of GameUtils, for callers that want several of its topics.
#pragma once

#include "framework/utils/conversions.h"
#include "framework/utils/device.h"
#include "framework/utils/money_text.h"
#include "framework/utils/text_checks.h"
#include "framework/utils/versions.h"
