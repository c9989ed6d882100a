#include <gtest/gtest.h>
#include "console/Console.h"
#include "host/headless/HeadlessHost.h"
TEST(Console, Placeholder) { orvokki::HeadlessHost h; orvokki::Console c(h); c.setScreenMode(); EXPECT_TRUE(c.modeEntered()); }
