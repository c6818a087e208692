#pragma once

#include "app/options/options.h"

namespace tt {

// Options this build accepts but cannot act on yet get one warning each, so a run that relies on
// one does not pass silently.
void WarnAboutComingOptions(const Options& options);

}  // namespace tt
