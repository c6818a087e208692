#pragma once

namespace engine::testing {

// Heap allocations made so far by this test program: every operator new is counted, so a test
// can assert that a stretch of frames allocates nothing.
long AllocationCount();

}  // namespace engine::testing
