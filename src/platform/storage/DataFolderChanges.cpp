// Marks the data folder as changed after every write, replace and delete in it, so that a backend
// that keeps the folder somewhere else (the browser's storage) knows when to copy it out.
#include "platform/storage/DataFolderChanges.h"

#include <utility>

namespace pw {

namespace {
bool changed = false;
} // namespace

void DataFolderChanges::note() { changed = true; }

bool DataFolderChanges::take() { return std::exchange(changed, false); }

} // namespace pw
