/*
 * Keeps the rating in the lit objects themselves: a tap lights the row up to that star, and the
 * vote counts which objects are active.
 */
#include "ui/rate_me_stars.h"

#include <cstdint>

#include "platform/core/application.h"
#include "platform/services/services.h"
#include "ui/rate_me.h"

namespace tt {

void RateMeStars::Start() {
  // The index is captured by value, as the loop variable is gone when a tap comes.
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i].starButton) stars[i].starButton->onClick().AddListener([this, i] { SetActiveStars(static_cast<int>(i)); });
}

void RateMeStars::SetActiveStars(int index) {
  for (std::size_t i = 0; i < stars.size(); ++i)
    if (stars[i].activeStar) stars[i].activeStar->SetActive(static_cast<int>(i) <= index);
}

bool RateMeStars::CanVote() const {
  std::int64_t count = 0;
  for (const ButtonClass& star : stars)
    if (star.activeStar && star.activeStar->activeSelf()) ++count;
  engine::Application::Current().services().analytics.LogEvent(RateUsConstants::Rated, std::string(RateUsConstants::RatedParameter), count);
  // Three lit stars fail, four pass.
  return count > 3;
}

}  // namespace tt
