// Where the two back ends' common requests are meant to differ, each named
// once. None today: both show the same requests and answer alike.
#pragma once

#include "contract/backend.h"

namespace hvxtest::contract::dialogs {}  // namespace hvxtest::contract::dialogs
