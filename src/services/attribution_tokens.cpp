/*
 * Turns the three token settings into checked tables. The two milestone readers expand their
 * ranges into single numbers and match each with a key of the settings map, while the skin reader
 * checks the length of its list. Every mismatch goes through Fail, so a caller gets a complete
 * table or an exception. EventsManager reads all three each time it is enabled.
 */
#include "services/attribution_tokens.h"

#include <stdexcept>
#include <string_view>

#include "platform/services/deployment_settings.h"

namespace tt::AttributionTokens {
namespace {

// Both ends are included, so {55, 100, 5} gives 55, 60 and so on up to 100, ten milestones.
struct Steps {
  int from;
  int to;
  int step;
};

constexpr Steps kLevels[] = {{2, 50, 1}, {55, 100, 5}};
// 550,000 is left out on purpose: the milestone after 500,000 is 600,000.
constexpr Steps kCoins[] = {{100, 1000, 100},          {1200, 5000, 200},           {5500, 10000, 500},
                            {15000, 100000, 5000},     {150000, 500000, 50000},     {600000, 1000000, 50000},
                            {1100000, 2000000, 100000}, {3000000, 10000000, 1000000}};
// Entry 0 stands for 2 skins, so 16 tokens cover 2 to 17.
constexpr std::size_t kSkinTokens = 16;

[[noreturn]] void Fail(const engine::DeploymentSettings& settings, std::string_view key, const std::string& problem) {
  throw std::runtime_error("Deployment setting \"" + std::string(key) + "\" in " + settings.file().string() + " " +
                           problem);
}

template <std::size_t N>
std::map<int, std::string> ReadMilestones(const engine::DeploymentSettings& settings, std::string_view key,
                                          const Steps (&milestones)[N]) {
  // A working copy: matched keys are erased below, so whatever is left at the end is a key without
  // a milestone.
  std::map<std::string, std::string> tokens = settings.GetStringMap(key);
  std::map<int, std::string> result;
  for (const Steps& steps : milestones) {
    for (int milestone = steps.from; milestone <= steps.to; milestone += steps.step) {
      // Keys match as plain decimal text, so "0100" or "1,000" leaves its milestone without a
      // token.
      const auto found = tokens.find(std::to_string(milestone));
      if (found == tokens.end()) Fail(settings, key, "has no token for " + std::to_string(milestone));
      result.emplace(milestone, found->second);
      tokens.erase(found);
    }
  }
  if (!tokens.empty()) Fail(settings, key, "has a token for \"" + tokens.begin()->first + "\", which is no milestone");
  return result;
}

}  // namespace

std::map<int, std::string> ReadLevelReached(const engine::DeploymentSettings& settings) {
  return ReadMilestones(settings, "attribution_level_reached_tokens", kLevels);
}

std::vector<std::string> ReadSkinUnlocked(const engine::DeploymentSettings& settings) {
  constexpr std::string_view key = "attribution_skin_unlocked_tokens";
  std::vector<std::string> tokens = settings.GetStringList(key);
  if (tokens.size() != kSkinTokens) {
    Fail(settings, key, "holds " + std::to_string(tokens.size()) + " tokens, not " + std::to_string(kSkinTokens));
  }
  return tokens;
}

std::map<int, std::string> ReadCollectedCoins(const engine::DeploymentSettings& settings) {
  return ReadMilestones(settings, "attribution_collected_coins_tokens", kCoins);
}

}  // namespace tt::AttributionTokens
