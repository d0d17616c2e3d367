// The frame that the bare SDL2 yardstick draws: a game frame's pictures, texts and plain rectangles
// as lines of text, so that a program with nothing of the game in it can draw the same kind of
// frame. Pictures and fonts are absolute file paths, or paths inside a resource folder given to the
// reader (as in the frame committed under bench/frames); a text's line breaks are written as "\n".
#pragma once

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace pw::bench {

struct FrameItem {
    enum class Kind { Rect, Picture, Text };
    Kind kind = Kind::Rect;
    int x = 0, y = 0, w = 0, h = 0;  // bounding box in pixels, top-left origin
    int r = 255, g = 255, b = 255, a = 255;
    std::string file;  // a picture's or a font's file
    int size = 0;      // a text's pixel size
    bool wrap = false; // a text wraps at the box's width
    std::string text;
};

struct Frame {
    int width = 0;
    int height = 0;
    std::vector<FrameItem> items;
};

inline bool writeFrameFile(const Frame& frame, const std::string& path) {
    std::ofstream out(path);
    out << frame.width << ' ' << frame.height << '\n';
    for (const FrameItem& i : frame.items) {
        std::string text;
        for (char c : i.text) text += c == '\n' ? std::string("\\n") : std::string(1, c);
        out << static_cast<int>(i.kind) << '\t' << i.x << ' ' << i.y << ' ' << i.w << ' ' << i.h << '\t' << i.r
            << ' ' << i.g << ' ' << i.b << ' ' << i.a << '\t' << i.size << ' ' << (i.wrap ? 1 : 0) << '\t' << i.file
            << '\t' << text << '\n';
    }
    return static_cast<bool>(out);
}

// False when the file is missing or malformed. Relative picture and font paths are taken inside
// resources when it is given.
inline bool readFrameFile(const std::string& path, Frame& frame, const std::string& resources = {}) {
    std::ifstream in(path);
    std::string line;
    if (!std::getline(in, line) || std::sscanf(line.c_str(), "%d %d", &frame.width, &frame.height) != 2) return false;
    while (std::getline(in, line)) {
        std::vector<std::string> fields;
        std::stringstream parts(line);
        std::string f;
        while (std::getline(parts, f, '\t')) fields.push_back(f);
        if (fields.size() < 5) return false;
        FrameItem i;
        int kind = 0, wrap = 0;
        if (std::sscanf(fields[0].c_str(), "%d", &kind) != 1 || kind < 0 || kind > 2 ||
            std::sscanf(fields[1].c_str(), "%d %d %d %d", &i.x, &i.y, &i.w, &i.h) != 4 ||
            std::sscanf(fields[2].c_str(), "%d %d %d %d", &i.r, &i.g, &i.b, &i.a) != 4 ||
            std::sscanf(fields[3].c_str(), "%d %d", &i.size, &wrap) != 2)
            return false;
        i.kind = static_cast<FrameItem::Kind>(kind);
        i.wrap = wrap != 0;
        i.file = fields[4];
        if (!i.file.empty() && i.file[0] != '/' && !resources.empty()) i.file = resources + "/" + i.file;
        const std::string text = fields.size() > 5 ? fields[5] : std::string();
        for (size_t k = 0; k < text.size(); ++k) {
            if (text[k] == '\\' && k + 1 < text.size() && text[k + 1] == 'n') {
                i.text += '\n';
                ++k;
            } else {
                i.text += text[k];
            }
        }
        frame.items.push_back(std::move(i));
    }
    return true;
}

} // namespace pw::bench
