#include "tests/support/testlauf.h"
