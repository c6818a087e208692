/*
 * Gives each ad fill mode and ad error a fixed lower-case name; the returned views point at string
 * literals, so they stay valid for the whole run.
 */
#include "platform/services/ad_types.h"

namespace engine {

std::string_view AdFillName(AdFill fill) {
  switch (fill) {
    case AdFill::Fill: return "fill";
    case AdFill::NoFill: return "no_fill";
    case AdFill::Dismiss: return "dismiss";
    case AdFill::Fail: return "fail";
  }
  // Reached only by a value outside the enum.
  return "unknown";
}

std::string_view AdErrorName(AdError error) {
  switch (error) {
    case AdError::NoFill: return "no_fill";
    case AdError::NotInitialized: return "not_initialized";
    case AdError::NotReady: return "not_ready";
    case AdError::AlreadyShowing: return "already_showing";
    case AdError::DisplayFailed: return "display_failed";
  }
  return "unknown";
}

}  // namespace engine
