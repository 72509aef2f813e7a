// Filled in with the card kinds of this group.
#include <gtest/gtest.h>
