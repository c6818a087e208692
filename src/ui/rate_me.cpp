#include "ui/rate_me.h"

#include <chrono>

#include "platform/core/application.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/tween/delayed_call.h"
#include "platform/tween/transform_tweens.h"
#include "platform/tween/tweens.h"
#include "ui/gui_helper.h"
#include "ui/json_helper.h"
#include "ui/rate_me_stars.h"

namespace tt {
namespace {

constexpr auto kDismissal = std::chrono::days{2};
// The pulse of the rate button and of the heart: scale and seconds per half beat.
constexpr float kPulseScale = 0.9f;
constexpr float kPulseSeconds = 0.4f;
// Seconds of real time, so a frozen game still gets them.
constexpr float kLaterDelay = 1;
constexpr float kThanksSeconds = 2;

void Pulse(engine::GameObject& object) {
  // A new pulse replaces the last one: two would fight over the scale.
  object.world().system<engine::Tweens>().KillAll(object.Id());
  object.transform().SetLocalScale(glm::vec3(1));
  engine::ScaleTo(object.transform(), kPulseScale, kPulseSeconds).SetLoops(-1, engine::LoopType::Yoyo);
}

engine::AnalyticsService& Analytics() { return engine::Application::Current().services().analytics; }

}  // namespace

void RateMe::Start() {
  if (later) later->onClick().AddListener([this] { ForceQuit(); });
  if (exit) exit->onClick().AddListener([this] { ForceQuit(); });
  if (rateUs) rateUs->onClick().AddListener([this] { RateGame(stars && stars->CanVote()); });
}

void RateMe::Show() {
  // Nothing to animate while the offer is not due.
  if (!ShowOffer(true)) return;
  if (rateUs) Pulse(GuiHelper::ButtonRoot(*rateUs));
  if (!later) return;
  GuiHelper::ButtonRoot(*later).SetActive(false);
  engine::Ref<engine::Button> laterButton = later;
  engine::DelayedCall(
      world(), kLaterDelay,
      [laterButton] {
        if (laterButton) GuiHelper::ButtonRoot(*laterButton).SetActive(true);
      },
      true)
      .SetTarget(Id());
}

bool RateMe::ShowOffer(bool show) {
  engine::KeyValueStore& store = engine::Application::Current().prefs();
  const LocalDateTime now = Now();
  if (store.GetInt(RateUsConstants::WasRated) == 1 || now < NextOffer(now)) return false;
  gameObject().SetActive(show);
  return true;
}

LocalDateTime RateMe::NextOffer(LocalDateTime now) {
  engine::KeyValueStore& store = engine::Application::Current().prefs();
  const LocalDateTime next = JsonHelper::ConvertDateFromJson(store, RateUsConstants::NextRateUs, now);
  if (next <= now + kDismissal) return next;
  // Only a clock set back since the dismissal (or a changed zone) puts it further: the wait
  // starts again from now instead of lasting until the old clock's date.
  JsonHelper::ConvertToJson(store, RateUsConstants::NextRateUs, now + kDismissal);
  store.Save();
  return now + kDismissal;
}

void RateMe::RateGame(bool rate) {
  if (congradulations) congradulations->SetActive(true);
  if (rateUs) GuiHelper::ButtonRoot(*rateUs).SetActive(false);
  if (stars) stars->gameObject().SetActive(false);
  if (heart) Pulse(*heart);
  engine::Ref<RateMe> self(*this);
  engine::DelayedCall(
      world(), kThanksSeconds,
      [self] {
        if (!self) return;
        if (self->later) GuiHelper::ButtonRoot(*self->later).SetActive(false);
        self->gameObject().SetActive(false);
      },
      true)
      .SetTarget(Id());
  engine::KeyValueStore& store = engine::Application::Current().prefs();
  store.SetInt(RateUsConstants::WasRated, 1);
  store.Save();
  Analytics().LogEvent(RateUsConstants::RateBoxTap);
  if (rate) engine::Application::Current().services().links.Open(URL);
  else Analytics().LogEvent(RateUsConstants::RatedLow);
  ShowOffer(false);
}

void RateMe::ForceQuit() {
  Analytics().LogEvent(RateUsConstants::RateBoxClosed);
  gameObject().SetActive(false);
  engine::KeyValueStore& store = engine::Application::Current().prefs();
  JsonHelper::ConvertToJson(store, RateUsConstants::NextRateUs, Now() + kDismissal);
  store.Save();
}

}  // namespace tt
