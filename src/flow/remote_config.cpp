/*
 * Registers default values, fetches the current ones as a start-up routine and turns their texts
 * into typed values. Load starts FetchSequence, which waits for the SDK manager's report, sets the
 * defaults, fetches and activates if the services are active, and then announces the end. The
 * integer, number, range, list and switch getters go through InUse, which parses the service's
 * text and falls back to the key's default on a format error. The fallback and the registered
 * defaults both come from Defaults.
 */
#include "flow/remote_config.h"

#include <cctype>

#include "flow/remote_value_format.h"
#include "foundation/message.h"
#include "foundation/messenger.h"
#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/log/format.h"
#include "platform/log/log.h"
#include "platform/services/services.h"
#include "services/sdk_manager.h"

namespace tt {
namespace {

// Looked up on each call, so it follows the current application and holds no reference across a
// change.
engine::RemoteConfigService& Service() { return engine::Application::Current().services().remoteConfig; }

// The highest number of coins one level may give; the remote store is expected to hold its own.
constexpr std::int64_t kDefaultMaxCoinsOfALevel = 1000;

std::map<std::string, engine::RemoteConfigService::Value> Defaults() {
  const engine::Services& services = engine::Application::Current().services();
  using R = RemoteConfig;
  // The map needs std::string keys, and a string_view does not convert to one implicitly.
  auto key = [](std::string_view name) { return std::string(name); };
  return {
      {key(R::LevelPattern), std::string("1,1,1,1,1,2,2,2,2,2,3")},
      {key(R::LevelSwitch), std::string()},
      {key(R::LevelRewardRange), std::string("50,200")},
      {key(R::ChestRewardRange), std::string("50,200")},
      {key(R::ChestArmy), std::string("X2,X3,+10,+20,+30,+50")},
      {key(R::ChestReduceArmy), std::string("-10,-50")},
      {key(R::ReviveArmyAdded), std::int64_t{15}},
      {key(R::ShopRvCoins), std::int64_t{500}},
      {key(R::ShopSkinUnlockStartPrice), std::int64_t{200}},
      {key(R::ShopSkinUnlockPriceStep), std::int64_t{400}},
      {key(R::RateUsAfterLevel), std::int64_t{3}},
      {key(R::RvNoThanksDelay), std::int64_t{2}},
      {key(R::IsCheatButtonEnabled), std::int64_t{1}},
      {key(R::EndOfLevelMultiplier), std::int64_t{5}},
      {key(R::EndOfLevelMaxCoins), kDefaultMaxCoinsOfALevel},
      {key(R::AndroidRvId), services.settings.GetString("rewarded_ad_unit_default")},
  };
}

// Builds the table anew on each call, which happens when a value was refused. A key without a
// default gives an empty text.
std::string DefaultTextOf(std::string_view key) {
  const auto defaults = Defaults();
  const auto found = defaults.find(std::string(key));
  return found == defaults.end() ? std::string() : engine::DefaultText(found->second);
}

// The key's value read by `parse`. One the game cannot read or play leaves the default in use,
// with one warning per read; readers read once per process, a revive once per revive.
template <typename Parse>
auto InUse(std::string_view key, Parse parse) -> decltype(parse(std::string_view())) {
  // A local copy, because parsers work on views into it; what they return must not point into this
  // text.
  const std::string text = Service().GetString(key);
  try {
    return parse(text);
  } catch (const RemoteValueFormatError& error) {
    const std::string fallback = DefaultTextOf(key);
    engine::log::Warning(engine::Format("{0}; the default \"{1}\" of {2} is in use", error.what(), fallback, key));
    // Runs outside the try, so a default that does not parse either raises its error to the
    // caller. As an example, "50" for LevelRewardRange has too few entries for a range, and
    // "50,200" is parsed in its place.
    return parse(fallback);
  }
}

}  // namespace

void RemoteConfig::Awake() { world().DontDestroyOnLoad(gameObject()); }

void RemoteConfig::Load(std::function<void()> callback) { StartRoutine(FetchSequence(std::move(callback))); }

void RemoteConfig::LogTimeSinceStart(std::string_view step) const {
  engine::log::Info(engine::Format("Remote config {0} at {1} s", step, world().time().realtimeSinceStartup()));
}

// The callback is taken by value, so the routine owns it across all its waits.
engine::Routine RemoteConfig::FetchSequence(std::function<void()> callback) {
  auto defaults = Defaults();
  // Without the services there is nothing to fetch from: the defaults and the values
  // activated on an earlier run are used, and start-up goes on.
  co_await engine::Until([] {
    const SDKManager* sdk = SDKManager::instance();
    // The instance may not exist yet, hence the null test first. A report that the services failed
    // also ends the wait.
    return sdk && sdk->HasReported();
  });
  // Read after the wait, when the instance is known to exist and its answer is settled.
  const bool servicesActive = SDKManager::instance()->ServicesActive();
  co_await engine::NextFrame();
  Service().SetDefaults(std::move(defaults));
  co_await engine::NextFrame();

  // The flag is static and may still be true from an earlier Load, so it is cleared before new
  // values are fetched.
  DataFetched = false;
  if (servicesActive) {
    LogTimeSinceStart("fetch started");
    Service().Fetch(60);
    co_await engine::Until([] { return Service().FetchCompleted(); });
    // Activation starts once the fetch has completed, and the routine waits for it too, so the
    // announcement below comes after the new values are in place.
    Service().Activate();
    co_await engine::Until([] { return Service().ActivateCompleted(); });
    LogTimeSinceStart("values activated");
  } else {
    engine::log::Warning("Remote config: the services are not available, the defaults and stored values are in use");
  }
  co_await engine::Seconds(0.2f);

  engine::log::Info("REMOTE CONFIG LOADED");
  // The order matters: the broadcast goes out before DataFetched is set, and the callback comes
  // last, so code it runs finds the flag true. All three happen without active services as well,
  // which keeps start-up from stalling.
  Messenger<>::Broadcast(Message::RemoteConfigsLoaded);
  DataFetched = true;
  callback();
}

int RemoteConfig::GetInt(std::string_view key) {
  // The key goes along to select the allowed range and to name the value in an error.
  return InUse(key, [key](std::string_view text) { return RemoteValueFormat::Integer(key, text); });
}

float RemoteConfig::GetFloat(std::string_view key) {
  return InUse(key, [key](std::string_view text) { return RemoteValueFormat::Number(key, text); });
}

// There is no format to check, so the text is passed on without InUse and without a warning.
std::string RemoteConfig::GetString(std::string_view key) { return Service().GetString(key); }

std::pair<int, int> RemoteConfig::GetRange(std::string_view key) {
  return InUse(key, [key](std::string_view text) { return RemoteValueFormat::Range(key, text); });
}

std::vector<BushParameters> RemoteConfig::GetBushParameters() {
  return InUse(ChestArmy, [](std::string_view text) {
    std::vector<BushParameters> parameters;
    // One entry that does not read raises out of the loop, so the whole list is replaced by the
    // default and not just that entry.
    for (std::string_view entry : RemoteValueFormat::Entries(text)) parameters.push_back(ParseBushParameters(entry));
    // Half the random bushes draw their army effect from the list.
    if (parameters.empty()) {
      // A text such as "," has no entries; raising here makes InUse take the default list.
      throw RemoteValueFormatError("Remote value \"" + std::string(text) + "\" of " + std::string(ChestArmy) +
                                   " holds no bush parameter");
    }
    return parameters;
  });
}

std::vector<int> RemoteConfig::GetLevelPattern() {
  return InUse(LevelPattern, [](std::string_view text) { return RemoteValueFormat::IntegerList(LevelPattern, text); });
}

tt::LevelSwitch RemoteConfig::GetLevelSwitch() { return InUse(LevelSwitch, &tt::LevelSwitch::Parse); }

BushParameters RemoteConfig::ParseBushParameters(std::string_view text) {
  BushParameters parameters;
  if (text.empty()) throw RemoteValueFormatError("An empty bush parameter of " + std::string(ChestArmy));
  // The cast matters because tolower is undefined for negative values, which a plain char can
  // have. Lowering makes "X2" and "x2" equal.
  const char kind = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
  // With any other first character, both tests fail and Type keeps its initial value.
  if (kind == 'x') parameters.Type = GateType::MultiplyUnits;
  if (kind == '+') parameters.Type = GateType::AddUnits;
  // A bush multiplies by any entry that does not add.
  const std::string_view entries = kind == '+' ? "+" : "X";
  // The first character is cut off before reading: "+10" gives 10 checked against the "+" range,
  // and "X2" gives 2 checked against the "X" range.
  parameters.Number = RemoteValueFormat::Integer(ChestArmy, text.substr(1), RemoteValueRanges::Of(ChestArmy, entries));
  return parameters;
}

}  // namespace tt
