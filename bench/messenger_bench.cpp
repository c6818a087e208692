/*
 * Times one broadcast of an int to 100 listeners, each adding it to its own sum.
 */
#include <benchmark/benchmark.h>

#include <vector>

#include "foundation/message.h"
#include "foundation/messenger.h"
#include "foundation/messenger_internal.h"

namespace {

struct Counter {
  long long sum = 0;
  void Add(int value) { sum += value; }
};

void BM_BroadcastIntTo100Listeners(benchmark::State& state) {
  std::vector<Counter> counters(100);
  for (Counter& counter : counters) tt::Messenger<int>::AddListener(tt::Message::OnStageCompleted, &counter, &Counter::Add);
  for (auto _ : state) {
    tt::Messenger<int>::Broadcast(tt::Message::OnStageCompleted, 1);
    benchmark::ClobberMemory();
  }
  benchmark::DoNotOptimize(counters.front().sum);
  // The listeners were registered with addresses inside counters, which dies on return, and the
  // library may call this function several times.
  tt::MessengerInternal::Cleanup();
}
BENCHMARK(BM_BroadcastIntTo100Listeners);

}  // namespace
