/*
 * Loads tuning assets from JSON files in the fixture's temporary resources folder and checks
 * caching, defaults, a missing file and the messages for malformed ones. Small valid documents
 * serve as bases: Patched alters one, WriteAsset puts the text on disk, and an instance() call
 * triggers the read. The assets are cached in statics, so a test must write its file before the
 * first instance() call, and drop the cached asset before it can expect a changed file to be read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/configuration_fixture.h"

namespace tt::test {
namespace {

using testing::StartsWith;

// The smallest files each asset accepts.
const nlohmann::json kGameplay = R"({
  "CoinsPerStageWin": [10], "UnitsNeededToMerge": [3], "UnitsPowerLevels": [1], "YardstickRagdollForces": [5],
  "BatchesCount": [5, 20],
  "Batches": [
    {"Delays": [0.3], "Offsets": [[0, 0, 0]], "RandomOffset": [0, 0, 0]},
    {"Delays": [0.1, 0, 0], "Offsets": [[-1, 0, 0], [0, 0, 0], [1, 0, 0]], "RandomOffset": [0.1, 0, 0.1]}
  ]})"_json;
// The item with ID 1 stands before the one with ID 0: the order in the file is free, as long as
// the IDs run from 0 to count - 1 without repeats.
const nlohmann::json kAssets = R"({
  "YardstickUnit": "Yardstick",
  "AllShopItems": [
    {"ID": 1, "Tier": 1, "Type": "Skin_01", "SkinType": "Hat", "Icon": "CapIcon", "SkinTemplate": "Cap"},
    {"ID": 0, "Tier": 0, "Type": "Skin_01", "SkinType": "None", "Icon": "PlainIcon", "SkinTemplate": ""}
  ],
  "NormalInputLineColor": [{"time": 0, "color": [1, 1, 1, 1]}],
  "PerfectInputLineColor": [{"time": 0, "color": [1, 1, 0, 1]}, {"time": 1, "color": [0, 1, 0, 1]}],
  "UnitsIcons": ["Level0"], "GoldIcon": "Gold", "UICoinTemplate": "Coin"})"_json;
// These lists may be empty but not absent: a case further down leaves out StagesToRandom and
// expects an error.
const nlohmann::json kLevels = R"({
  "OneStageLevels": [], "TwoStageLevels": [], "ThreeStageLevels": [], "StagesToRandomFirst": [], "StagesToRandom": []
})"_json;

// Builds one member per sound array, _clipsArray_0 up to _clipsArray_19, so the file follows
// kSoundArrays if that changes.
nlohmann::json AudioFile() {
  nlohmann::json audio = nlohmann::json::object();
  // The braces make a JSON list with one text in it, not a bare text.
  for (int i = 0; i < AudioConfiguration::kSoundArrays; ++i) audio["_clipsArray_" + std::to_string(i)] = {"clip"};
  return audio;
}

// `base` with the members of `patch` replaced; a null member is left out.
std::string Patched(nlohmann::json base, const char* patch) {
  // A merge patch goes into objects member by member but replaces a list whole, so a patch of
  // Batches has to spell out each entry it wants to keep. base is a copy, which leaves the shared
  // constants unchanged for the next case.
  base.merge_patch(nlohmann::json::parse(patch));
  return base.dump();
}

using LoadingTest = ConfigurationTest;

// The file changes from 2 to 3 after the first use, so each value tells where it came from: 2 is
// the cached asset, 4 the one set by hand, and 3 a fresh read of the file.
TEST_F(LoadingTest, AnAssetIsReadOnceAndKeptUntilReplaced) {
  WriteAsset("GUIConfiguration.json", R"({"CoinAnimTime": 2})");
  GUIConfiguration& first = GUIConfiguration::instance();
  WriteAsset("GUIConfiguration.json", R"({"CoinAnimTime": 3})");
  EXPECT_EQ(&GUIConfiguration::instance(), &first);
  EXPECT_EQ(GUIConfiguration::instance().CoinAnimTime, 2);

  GUIConfiguration replacement;
  replacement.CoinAnimTime = 4;
  GUIConfiguration::SetInstance(replacement);
  EXPECT_EQ(GUIConfiguration::instance().CoinAnimTime, 4);
  // Setting nothing empties the cache, and the next instance() call goes back to the file, which
  // has held 3 since the second write.
  GUIConfiguration::SetInstance(std::nullopt);
  EXPECT_EQ(GUIConfiguration::instance().CoinAnimTime, 3);
}

// kGameplay has just the members that asset insists on, while the other two assets accept an empty
// object. A changed default in the code has to be changed here too.
TEST_F(LoadingTest, FieldsLeftOutTakeTheirDefaults) {
  WriteAsset("GameplayConfiguration.json", kGameplay.dump());
  WriteAsset("GUIConfiguration.json", "{}");
  WriteAsset("AdsDisplaySettingsSO.json", "{}");

  const GameplayConfiguration& gameplay = GameplayConfiguration::instance();
  EXPECT_FALSE(gameplay.IsProduction);
  EXPECT_EQ(gameplay.ChangeEnviroAfterLevels, 0);
  EXPECT_FLOAT_EQ(gameplay.SendUnitDelay, 0.5f);
  EXPECT_EQ(gameplay.PerfectParticleSpeed, 0);
  EXPECT_EQ(gameplay.PerfectParticleAcceleration, 0);

  const GUIConfiguration& gui = GUIConfiguration::instance();
  EXPECT_FLOAT_EQ(gui.CoinAnimTime, 1);
  EXPECT_FLOAT_EQ(gui.losePanelDelay, 1.5f);
  EXPECT_TRUE(gui.GuiVisible);
  EXPECT_TRUE(gui.physicalBackButtonEnable);
  for (float seconds : {gui.showScreenTime, gui.hideScreenTime, gui.showPopupTime, gui.hidePopusTime}) {
    EXPECT_FLOAT_EQ(seconds, 0.7f);
  }

  const AdsDisplaySettingsSO& ads = AdsDisplaySettingsSO::instance();
  EXPECT_FALSE(ads.PrivacySettingsOverlayButton);
  EXPECT_TRUE(ads.AppIcon.empty());
  EXPECT_TRUE(ads.RVAdsEnabled);
  EXPECT_EQ(ads.RewardedAdsMinimalLevel, 0);
  EXPECT_EQ(ads.GameplayCoinsReward, 25);
  EXPECT_FALSE(ads.DevModeEnable);
}

// Five of the six files are written, so the error can come from AudioConfiguration.json alone. Its
// message has to name both the file and the folder that was searched.
TEST_F(LoadingTest, LoadAllStopsAtTheFirstMissingAsset) {
  WriteAsset("GameplayConfiguration.json", kGameplay.dump());
  WriteAsset("AssetsConfiguration.json", kAssets.dump());
  WriteAsset("GUIConfiguration.json", "{}");
  WriteAsset("LevelsConfiguration.json", kLevels.dump());
  WriteAsset("AdsDisplaySettingsSO.json", "{}");
  try {
    Configuration::LoadAll();
    FAIL() << "loaded without AudioConfiguration.json";
  } catch (const std::runtime_error& error) {
    EXPECT_THAT(error.what(), StartsWith("AudioConfiguration.json: not found in " +
                                         (app.resources() / "_Configuration").string()));
  }
  // Once the file is there, the same call succeeds: the failed attempt leaves nothing behind that
  // blocks another try.
  WriteAsset("AudioConfiguration.json", AudioFile().dump());
  EXPECT_NO_THROW(Configuration::LoadAll());
}

// Loads the one asset a file belongs to.
void Load(std::string_view fileName) {
  // A name that matches none of these loads nothing, and the caller then reports the case as
  // having loaded. A new asset type therefore needs its own line here.
  if (fileName == GameplayConfiguration::kFileName) GameplayConfiguration::instance();
  if (fileName == AssetsConfiguration::kFileName) AssetsConfiguration::instance();
  if (fileName == GUIConfiguration::kFileName) GUIConfiguration::instance();
  if (fileName == LevelsConfiguration::kFileName) LevelsConfiguration::instance();
  if (fileName == AudioConfiguration::kFileName) AudioConfiguration::instance();
  if (fileName == AdsDisplaySettingsSO::kFileName) AdsDisplaySettingsSO::instance();
}

// Writes one faulty file per case and expects a std::runtime_error whose text starts with the file
// name, followed by the path of the offending field where there is one, with list positions
// counted from 0.
TEST_F(LoadingTest, AMalformedFileFailsNamingTheFileAndTheField) {
  // The file to write, its full text, and how the error has to begin.
  struct Case {
    std::string_view file;
    std::string text;
    std::string message;
  };
  // The cases keep string views of these two names, so both strings must be declared before the
  // list and outlive it.
  const std::string gameplay(GameplayConfiguration::kFileName);
  const std::string assets(AssetsConfiguration::kFileName);
  // A case should break the rule it names before any other. Batches and BatchesCount are emptied
  // together so that their lengths still agree and emptiness is what gets reported. Where a faulty
  // first batch is followed by {}, the first is named, as entries are read in order. One case has
  // a single batch against two thresholds, yet expects the error about Offsets[0], so entries are
  // read before the lengths are compared. Thresholds must rise strictly: 20 after 20 is refused.
  // Two shop items allow the IDs 0 and 1, so 2 is outside.
  const std::vector<Case> cases = {
      {gameplay, R"({"SendUnitDelay": 0.5,)", gameplay + ": not valid JSON"},
      {gameplay, "[1, 2]", gameplay + ": should hold one JSON object"},
      {gameplay, Patched(kGameplay, R"({"UnitsPowerLevels": null})"), gameplay + ": UnitsPowerLevels is missing"},
      {gameplay, Patched(kGameplay, R"({"SendUnitDelay": "slow"})"), gameplay + ": SendUnitDelay should be a number"},
      {gameplay, Patched(kGameplay, R"({"ChangeEnviroAfterLevels": 2.5})"),
       gameplay + ": ChangeEnviroAfterLevels should be a whole number"},
      {gameplay, Patched(kGameplay, R"({"IsProduction": 1})"), gameplay + ": IsProduction should be true or false"},
      {gameplay, Patched(kGameplay, R"({"CoinsPerStageWin": [10, "x"]})"),
       gameplay + ": CoinsPerStageWin[1] should be a whole number"},
      {gameplay, Patched(kGameplay, R"({"UnitsNeededToMerge": 3})"), gameplay + ": UnitsNeededToMerge should be a list"},
      {gameplay, Patched(kGameplay, R"({"UnitsPowerLevels": [3000000000]})"),
       gameplay + ": UnitsPowerLevels[0] is out of range"},
      {gameplay, Patched(kGameplay, R"({"Batches": [], "BatchesCount": []})"), gameplay + ": Batches is empty"},
      {gameplay, Patched(kGameplay, R"({"BatchesCount": [5]})"), gameplay + ": BatchesCount has 1 entry, Batches has 2"},
      {gameplay, Patched(kGameplay, R"({"BatchesCount": [20, 20]})"),
       gameplay + ": BatchesCount[1] is 20, not above the threshold before it"},
      {gameplay,
       Patched(kGameplay, R"({"Batches": [{"Delays": [0.3], "Offsets": [[0, 0, 0]], "RandomOffset": [0, 0, 0]},
                                {"Delays": [0.1, 0, 0], "Offsets": [[0, 0, 0], [1, 0, 0]], "RandomOffset": [0, 0, 0]}]})"),
       gameplay + ": Batches[1].Offsets has 2 entries, Delays has 3"},
      {gameplay, Patched(kGameplay, R"({"Batches": [{"Delays": [], "Offsets": [], "RandomOffset": [0, 0, 0]}, {}]})"),
       gameplay + ": Batches[0].Delays is empty"},
      {gameplay, Patched(kGameplay, R"({"Batches": [{"Delays": [0.3], "Offsets": [[0, 0, 0]]}, {}]})"),
       gameplay + ": Batches[0].RandomOffset is missing"},
      {gameplay, Patched(kGameplay, R"({"Batches": [{"Delays": [0.3], "Offsets": [[0, 0]], "RandomOffset": [0, 0, 0]}]})"),
       gameplay + ": Batches[0].Offsets[0] should be a list of 3 numbers"},
      {assets, Patched(kAssets, R"({"YardstickUnit": null})"), assets + ": YardstickUnit is missing"},
      {assets, Patched(kAssets, R"({"AllShopItems": []})"), assets + ": AllShopItems is empty"},
      {assets, Patched(kAssets, R"({"AllShopItems": [{"ID": 0, "Tier": 0, "Type": "Skin_01", "SkinType": "Cape",
                                                     "Icon": "", "SkinTemplate": ""}]})"),
       assets + ": AllShopItems[0].SkinType should be one of None, Hat, Shirt, InHand"},
      {assets, Patched(kAssets, R"({"AllShopItems": [{"ID": 0, "Tier": -1, "Type": "Skin_01", "SkinType": "None",
                                                     "Icon": "", "SkinTemplate": ""}]})"),
       assets + ": AllShopItems[0].Tier should not be negative"},
      {assets, Patched(kAssets, R"({"AllShopItems": [{"ID": 0, "Tier": 0, "Type": "Skin_01", "SkinType": "None",
                                                     "Icon": "", "SkinTemplate": ""},
                                                    {"ID": 2, "Tier": 0, "Type": "Skin_01", "SkinType": "Hat",
                                                     "Icon": "", "SkinTemplate": ""}]})"),
       assets + ": AllShopItems[1].ID is 2, outside 0..1"},
      {assets, Patched(kAssets, R"({"AllShopItems": [{"ID": 0, "Tier": 0, "Type": "Skin_01", "SkinType": "None",
                                                     "Icon": "", "SkinTemplate": ""},
                                                    {"ID": 0, "Tier": 0, "Type": "Skin_01", "SkinType": "Hat",
                                                     "Icon": "", "SkinTemplate": ""}]})"),
       assets + ": AllShopItems[1].ID is 0, used twice"},
      {assets, Patched(kAssets, R"({"NormalInputLineColor": [{"time": 0, "color": [1, 1, 1]}]})"),
       assets + ": NormalInputLineColor[0].color should be a list of 4 numbers"},
      {assets, Patched(kAssets, R"({"PerfectInputLineColor": [{"time": 0.5, "color": [1, 1, 1, 1]},
                                                             {"time": 0.2, "color": [1, 1, 1, 1]}]})"),
       assets + ": PerfectInputLineColor[1].time is before the key above it"},
      {assets, Patched(kAssets, R"({"PerfectInputLineColor": [{"time": 1.5, "color": [1, 1, 1, 1]}]})"),
       assets + ": PerfectInputLineColor[0].time should be within 0..1"},
      {assets, Patched(kAssets, R"({"NormalInputLineColor": []})"), assets + ": NormalInputLineColor is empty"},
      {"GUIConfiguration.json", R"({"CoinAnimTime": "1"})", "GUIConfiguration.json: CoinAnimTime should be a number"},
      {"LevelsConfiguration.json", Patched(kLevels, R"({"StagesToRandom": null})"),
       "LevelsConfiguration.json: StagesToRandom is missing"},
      {"LevelsConfiguration.json", Patched(kLevels, R"({"OneStageLevels": [7]})"),
       "LevelsConfiguration.json: OneStageLevels[0] should be a text"},
      {"AudioConfiguration.json", Patched(AudioFile(), R"({"_clipsArray_19": null})"),
       "AudioConfiguration.json: _clipsArray_19 is missing"},
      {"AdsDisplaySettingsSO.json", R"({"RVAdsEnabled": "yes"})",
       "AdsDisplaySettingsSO.json: RVAdsEnabled should be true or false"},
  };
  for (const Case& c : cases) {
    // If a faulty file did load, its asset would stay cached, and later cases for the same asset
    // would get it without their own file being read.
    ForgetConfigurations();
    // Overwrites what the previous case left under this name. Broken files of other assets may
    // remain in the folder, which does not matter because Load reads a single asset.
    WriteAsset(c.file, c.text);
    try {
      Load(c.file);
      // Not fatal, so the remaining cases still run and one pass shows each case that loaded.
      ADD_FAILURE() << "loaded: " << c.text;
    } catch (const std::runtime_error& error) {
      // Compares the beginning alone, which leaves the loader free to add detail, such as where
      // the JSON parser stopped.
      EXPECT_THAT(error.what(), StartsWith(c.message));
    }
  }
}

}  // namespace
}  // namespace tt::test
