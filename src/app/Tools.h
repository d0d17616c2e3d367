// The program's tool commands: inspect and repair preferences and level save files, list and
// check the level content, write a shuffled level list, check the layout of every screen.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace pw {

class Tools {
public:
    // args are the command-line words after the program name. Returns the exit code of the
    // tool command, or -1 when args are not a tool command (the game starts instead):
    //   prefs dump                      every preference as one JSON object
    //   prefs set KEY TYPE VALUE        TYPE is int, float or string
    //   save dump FILE                  a level save file as JSON (exit 2: no usable record)
    //   save write JSON FILE            writes a level save file from JSON (a file, "-" for
    //                                   standard input, or the JSON text itself)
    //   levels                          one line per level: combined number, key, answers
    //   levels --check                  the content checks (exit 1 on a problem)
    //   levels make-list [--seed N]     writes resources/levelsRandom3.json
    //   analytics                       a summary of the data folder's analytics.jsonl
    //   analytics --from STORE_URL [--install ID] [--plot FILE.svg]
    //                                   the same from the makers' store, over every install or one,
    //                                   with the daily's participation; --plot draws the furthest
    //                                   level per install as SVG
    //   check-layout [--window WxH[@R]]...  every screen of the game at each size and in each
    //                                   language against the layout rules (exit 1 on a fault)
    //   daily [--today YYYY-MM-DD]      the daily picture of today (or that day) as JSON
    static int run(const std::vector<std::string>& args, const std::string& dataDir,
                   const std::string& resourcesDir, std::ostream& out, std::ostream& err);

    static bool isToolCommand(const std::vector<std::string>& args);

private:
    static int prefs(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                     std::ostream& err);
    static int save(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static int analytics(const std::vector<std::string>& args, const std::string& dataDir, std::ostream& out,
                         std::ostream& err);
    // analytics --from STORE_URL [--install ID] [--plot FILE.svg]: the same summary from the makers' store.
    static int analyticsFromStore(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
    static int levels(const std::vector<std::string>& args, const std::string& resourcesDir, std::ostream& out,
                      std::ostream& err);
    // Today's daily picture (or that of --today) as JSON for a data folder.
    static int daily(const std::vector<std::string>& args, const std::string& dataDir,
                     const std::string& resourcesDir, std::ostream& out, std::ostream& err);
};

} // namespace pw
