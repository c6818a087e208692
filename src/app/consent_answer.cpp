#include "app/consent_answer.h"

#include "platform/core/world.h"
#include "services/ads_manager.h"
#include "services/gdpr_controller.h"

namespace tt {

ConsentAnswer::ConsentAnswer(engine::World& world, Consent answer) : world_(world) {
  // Checked with the input of each frame, where a tap would arrive.
  hook_ = world.hooks().Add(engine::FramePhase::Input, [answer] {
    AdsManager* ads = AdsManager::instance();
    if (!ads || !ads->IsGdprOpen()) return;
    if (answer == Consent::Agree) {
      ads->GDPRController->Agree();
    } else {
      ads->GDPRController->Decline();
    }
  });
}

ConsentAnswer::~ConsentAnswer() { world_.hooks().Remove(hook_); }

}  // namespace tt
