#include "platform/services/device_region.h"

#include <gtest/gtest.h>

#include "platform/scoped_env.h"

namespace engine {
namespace {

TEST(DeviceRegionTest, ReadsTheTerritoryOfALocaleName) {
  struct Case {
    const char* locale;
    const char* region;
  };
  const Case cases[] = {
      {"de_AT.UTF-8", "AT"},
      {"en_US", "US"},
      {"sr_RS@latin", "RS"},
      {"pt_BR.utf8@euro", "BR"},
      {"fr_ca", "CA"},
      // No territory at all, so no guess either.
      {"C", ""},
      {"POSIX", ""},
      {"C.UTF-8", ""},
      {"de", ""},
      {"", ""},
      // The underscore of a codeset is not a territory.
      {"de.ISO_8859-1", ""},
      // Numeric and malformed territories.
      {"es_419.UTF-8", ""},
      {"de_A", ""},
      {"de_AUT", ""},
      {"de_A1", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(RegionFromLocale(c.locale), c.region) << c.locale;
}

TEST(DeviceRegionTest, TheFirstSetVariableOfLcAllLcMessagesAndLangDecides) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    const char* region;
  };
  const Case cases[] = {
      {"de_AT.UTF-8", "fr_FR.UTF-8", "en_GB.UTF-8", "AT"},
      {nullptr, "fr_FR.UTF-8", "en_GB.UTF-8", "FR"},
      {"", "", "en_GB.UTF-8", "GB"},
      // The deciding locale has no region: the others do not stand in for it.
      {"C", nullptr, "en_GB.UTF-8", ""},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const Case& c : cases) {
    const ScopedEnv lcAll("LC_ALL", c.lcAll);
    const ScopedEnv lcMessages("LC_MESSAGES", c.lcMessages);
    const ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(DeviceRegion(), c.region) << (c.lcAll ? c.lcAll : "-") << " " << (c.lcMessages ? c.lcMessages : "-")
                                        << " " << (c.lang ? c.lang : "-");
  }
}

}  // namespace
}  // namespace engine
