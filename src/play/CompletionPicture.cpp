// Copies the level's picture and answer word onto the completion panel when it opens.
#include "play/CompletionPicture.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/Manager.h"

namespace pw {

void CompletionPicture::OnEnable() {
    if (picture && source) picture->sprite = source->sprite;
    if (word)
        if (Manager* m = Manager::Instance()) word->text = m->correctWord;
}

} // namespace pw
