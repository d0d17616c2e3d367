// When the watched animation state is left, the text of the object's label becomes empty.
#include "presentation/OnFinished.h"

#include "platform/ui/RichTextLabel.h"
#include "platform/ui/Text.h"

namespace pw {

void OnFinished::OnStateExit(const std::string& leftState) {
    if (!enabled() || (!state.empty() && leftState != state)) return;
    if (auto* label = GetComponent<RichTextLabel>()) label->text.clear();
    else if (auto* text = GetComponent<Text>()) text->text.clear();
}

} // namespace pw
