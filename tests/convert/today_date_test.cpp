#include <gtest/gtest.h>

#include "convert/commands.h"
#include "platform/clock.h"

namespace {

// The date vo2 writes into a lesson is read from the platform's clock.
TEST(TodayShortDate, FollowsThePlatformClock) {
  platform::SetClock([] { return platform::LocalTime({2031, 2, 3}, 4320000); });
  EXPECT_EQ(vo2::TodayShortDate(), "03.02.31");
  platform::SetClock({});
}

}  // namespace
