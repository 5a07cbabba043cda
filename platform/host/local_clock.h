#pragma once
// The calendar clock of the machine (or the browser) in its local time zone.

#include "platform/machine/date_time.h"

namespace platform {

DateTime localDateTimeNow();

}  // namespace platform
