// Marks the data folder as changed after every write, replace and delete in it, so that a backend
// that keeps the folder somewhere else (the browser's storage) knows when to copy it out.
#pragma once

namespace pw {

class DataFolderChanges {
public:
    // Called by the data file writers and the preference store after a change reached the folder.
    static void note();
    // Whether anything changed since the last call; clears the mark.
    static bool take();
};

} // namespace pw
