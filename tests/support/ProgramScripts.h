// What scripted runs of the whole program share: the levels' English answers as the game's own tool
// lists them, the script lines that type an answer, and a preference stored before a run.
#pragma once

#include "support/RunProgram.h"
#include "support/StateTestSupport.h"

#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace pw::test {

// The answers of the levels by combined number.
inline std::map<int, std::string> englishAnswers() {
    std::map<int, std::string> answers;
    const ProgramResult listing = runProgram({"levels", "--resources", realResources()});
    std::istringstream in(listing.output);
    for (std::string line; std::getline(in, line);) {
        std::vector<std::string> cells;
        std::istringstream cellsIn(line);
        for (std::string cell; std::getline(cellsIn, cell, '\t');) cells.push_back(cell);
        if (cells.size() >= 3) answers[std::atoi(cells[0].c_str())] = cells[2];
    }
    return answers;
}

// The script lines that type an answer.
inline std::string typed(const std::string& answer) {
    std::string s;
    for (char c : answer)
        if (c != ' ') s += std::string("key ") + c + "\n";
    return s;
}

// Stores "KEY TYPE VALUE" in the data folder's preferences; the program's exit code.
inline int storePreference(const std::string& dataDir, const std::string& pref) {
    std::vector<std::string> args = {"prefs", "set"};
    std::istringstream words(pref);
    for (std::string w; words >> w;) args.push_back(w);
    args.insert(args.end(), {"--data-dir", dataDir});
    return runProgram(args).exitCode;
}

} // namespace pw::test
