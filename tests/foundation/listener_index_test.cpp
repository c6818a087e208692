#include "foundation/listener_index.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <map>
#include <random>
#include <vector>

namespace tt::test {
namespace {

using testing::UnorderedElementsAreArray;

std::vector<std::size_t> PlacesOf(const ListenerIndex& index, const void* key) {
  std::vector<std::size_t> places;
  index.ForEach(key, [&](std::size_t place) { places.push_back(place); });
  return places;
}

// An army's worth of receivers, some listening twice, joining and leaving in random order over
// several rounds, against a plain multimap: growth, erased slots taken again and probes running
// past the end of the table must neither lose a place nor keep one that went.
TEST(ListenerIndexTest, HoldsExactlyThePlacesOfAMultimapThroughChurn) {
  std::vector<int> receivers(3000);
  std::mt19937 random(7);
  ListenerIndex index;
  std::multimap<const void*, std::size_t> model;
  std::size_t nextPlace = 0;
  for (int round = 0; round < 4; ++round) {
    for (int i = 0; i < 2500; ++i) {
      const void* key = &receivers[random() % receivers.size()];
      index.Insert(key, nextPlace);
      model.emplace(key, nextPlace++);
    }
    for (int i = 0; i < 2000 && !model.empty(); ++i) {
      auto gone = model.begin();
      std::advance(gone, static_cast<std::ptrdiff_t>(random() % model.size()));
      index.Erase(gone->first, gone->second);
      model.erase(gone);
    }
    if (round == 2) {
      // As a list closes up its holes: everything forgotten, then held again.
      index.Clear();
      for (const auto& [key, place] : model) index.Insert(key, place);
    }
    for (const int& receiver : receivers) {
      std::vector<std::size_t> expected;
      for (auto [at, end] = model.equal_range(&receiver); at != end; ++at) expected.push_back(at->second);
      ASSERT_THAT(PlacesOf(index, &receiver), UnorderedElementsAreArray(expected)) << "round " << round;
    }
  }
}

TEST(ListenerIndexTest, ErasingAPlaceThatIsNotHeldChangesNothing) {
  int a = 0;
  int b = 0;
  ListenerIndex index;
  index.Erase(&a, 0);  // an empty index
  index.Insert(&a, 1);
  index.Erase(&a, 2);
  index.Erase(&b, 1);
  EXPECT_THAT(PlacesOf(index, &a), UnorderedElementsAreArray({std::size_t{1}}));
  EXPECT_TRUE(PlacesOf(index, &b).empty());
}

}  // namespace
}  // namespace tt::test
