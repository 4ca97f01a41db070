#include "interpretation/sidereal/placement_rules.h"

#include <gtest/gtest.h>

namespace zorvic {
namespace {}  // namespace
}  // namespace zorvic
