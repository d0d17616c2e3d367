// The slot tap: an empty slot takes back the rightmost letter, a filled one its own letter.
#include "play/selectedButtonClicked.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/DisplaySelectedText.h"

namespace pw {

void selectedButtonClicked::iAmClicked() {
    Log::info("clicked! " + gameObject()->name());
    DisplaySelectedText* row = DisplaySelectedText::Instance();
    if (!row || !label) return;
    if (label->text.empty()) {
        row->RemoveLetter(0);
        return;
    }
    Log::info("I have letter! " + label->text);
    row->RemoveLetter(gameObject()->instanceId());
}

} // namespace pw
