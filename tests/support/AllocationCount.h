#pragma once
// Heap allocations made by this test program so far (operator new is replaced
// in AllocationCount.cpp), so a test can show that a frame allocates nothing.

#include <cstdint>

namespace testing_support {
uint64_t AllocationCount();
}
