#pragma once

#include <map>
#include <string>
#include <vector>

namespace engine {
class DeploymentSettings;
}

// The attribution tokens of the deployment settings, checked against the milestones the game
// reports: a table with a missing or extra key, or the wrong number of skin tokens, throws
// std::runtime_error naming the setting, so a file made for other milestones is refused rather
// than silently missing reports.
namespace tt::AttributionTokens {

// Level number (from 1) -> token of reaching it.
std::map<int, std::string> ReadLevelReached(const engine::DeploymentSettings& settings);
// Entry i: owning i + 2 skins.
std::vector<std::string> ReadSkinUnlocked(const engine::DeploymentSettings& settings);
// Lifetime coin total -> token of passing it.
std::map<int, std::string> ReadCollectedCoins(const engine::DeploymentSettings& settings);

}  // namespace tt::AttributionTokens
