#pragma once

#include <string>
#include <string_view>

namespace engine {

// How the built-in test network answers, chosen on the command line so every ad outcome can be
// played through: ads load and play to the end; nothing loads; the player closes the ad early;
// the loaded ad fails to show.
enum class AdFill { Fill, NoFill, Dismiss, Fail };

enum class AdError {
  NoFill,          // the network had no ad for the unit
  NotInitialized,  // a load before Initialize
  NotReady,        // a show without a loaded ad for the unit
  AlreadyShowing,  // another full-screen ad is on screen
  DisplayFailed,   // the loaded ad could not be shown
};

// Lower-case names ("fill", "no_fill"), for logs.
std::string_view AdFillName(AdFill fill);
std::string_view AdErrorName(AdError error);

// What a shown ad earned.
struct AdInfo {
  std::string network;
  std::string adUnit;
  double revenue = 0;  // US dollars for this one impression
  std::string placement;
  std::string format;

  bool operator==(const AdInfo&) const = default;
};

}  // namespace engine
