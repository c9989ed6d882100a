#include <gtest/gtest.h>

#include "tests/StoryHarness.h"
