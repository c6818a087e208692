#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "flow/year_one_minutes.h"
#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/button.h"

namespace tt {

class RateMeStars;

// The rate-us prompt's analytics events and key-value store keys.
struct RateUsConstants {
  static constexpr std::string_view RateBoxTap = "Rate_Box_tap";
  static constexpr std::string_view RateBoxClosed = "Rate_Box_close";
  static constexpr std::string_view Rated = "Rated";
  static constexpr std::string_view RatedParameter = "rated_stars";
  static constexpr std::string_view RatedLow = "Rated_1_3";
  static constexpr std::string_view NextRateUs = "NextRateUs";  // the earliest moment of the next offer
  static constexpr std::string_view WasRated = "WasRated";      // 1 once rated
};

// The rate-us prompt on its own object, which it activates to show itself. Offered until the
// player rates; a dismissal keeps it away for two days of the local wall clock. Its decisions
// live in the key-value store, not in the save file.
class RateMe : public engine::Component {
 public:
  std::string URL;  // the game's store page
  engine::Ref<RateMeStars> stars;
  engine::Ref<engine::Button> rateUs;
  engine::Ref<engine::Button> exit;
  engine::Ref<engine::Button> later;  // hidden until a second of real time after each showing
  engine::Ref<engine::GameObject> congradulations;
  engine::Ref<engine::GameObject> heart;
  // The local wall clock; tests set their own.
  std::function<LocalDateTime()> Now = &LocalNow;

  void Start() override;

  // Shows the prompt when its offer is due, and starts its animations then.
  void Show();
  // Shows or hides the prompt only while the player has not rated and the offer is due;
  // answers whether it did.
  bool ShowOffer(bool show);
  // Thanks the player and never offers again; opens the store page when `rate`.
  void RateGame(bool rate);
  // Dismissed: offered again two days from now.
  void ForceQuit();

 private:
  // The earliest moment of the next offer, never more than a dismissal's two days from now.
  LocalDateTime NextOffer(LocalDateTime now);
};

}  // namespace tt
