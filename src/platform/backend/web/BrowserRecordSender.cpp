// The browser has no record sender of the engine's: its page queues and sends the records itself.
#include "platform/sdk/analytics/RecordSender.h"

namespace pw {

std::unique_ptr<RecordSender> makeRecordSender() { return nullptr; }

} // namespace pw
