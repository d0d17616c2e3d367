// Reading animation clips from scene data and sampling their tracks.
#include "platform/anim/AnimationClip.h"

#include <algorithm>

namespace pw {

// Turns JSON tracks into timed keys and blends between those keys at playback. Parsing rejects
// keys that go back in time, and sampling relies on that order to find the pair of keys around t.
// Every value travels as four floats whatever the track's width, with the unused ones left at 0.
// The easing belongs to the whole clip and is applied afresh between each pair of keys, not once
// over the track.
std::array<float, 4> AnimationTrack::sample(float t, EaseType ease) const {
    if (keys.empty()) return {0, 0, 0, 0};
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    // Finds the first key at or after t. Two inner keys with equal times make a jump: with keys at
    // 0, 1, 1 and 2, t = 1 gives the first of the pair, and any later t blends from the second.
    for (size_t i = 1; i < keys.size(); ++i) {
        if (t <= keys[i].time) {
            const auto& a = keys[i - 1];
            const auto& b = keys[i];
            float span = b.time - a.time;
            // With keys at 0.2 and 0.6, t = 0.3 is a quarter of the way, and the easing turns that
            // 0.25 into the blend factor. A curve that overshoots takes the value past the key.
            float u = span > 0.0f ? Easing::evaluate(ease, (t - a.time) / span) : 1.0f;
            std::array<float, 4> v{};
            for (int c = 0; c < 4; ++c) v[c] = a.value[c] + (b.value[c] - a.value[c]) * u;
            return v;
        }
    }
    return keys.back().value;
}

bool AnimationClip::fromJson(const nlohmann::json& j, AnimationClip& out, std::string* err) {
    if (!j.is_object()) { *err = "an animation is an object of tracks"; return false; }
    // Clears what an earlier read left, since tracks are appended and duration only grows below.
    // After a failure, out may hold the tracks read so far.
    out = {};
    static const std::pair<const char*, std::pair<AnimationTrack::Property, size_t>> kTracks[] = {
        {"scale", {AnimationTrack::Property::Scale, 3}},   {"position", {AnimationTrack::Property::Position, 2}},
        {"alpha", {AnimationTrack::Property::Alpha, 1}},   {"color", {AnimationTrack::Property::Color, 4}},
        {"rotation", {AnimationTrack::Property::Rotation, 1}}};
    for (auto& item : j.items()) {
        const std::string& key = item.key();
        auto& value = item.value();
        if (key == "ease") {
            // A value that is not a string ends up as the same error as an unknown name.
            auto e = value.is_string() ? Easing::fromName(value.get<std::string>()) : std::nullopt;
            if (!e) { *err = "unknown easing in animation"; return false; }
            out.ease = *e;
            continue;
        }
        auto it = std::find_if(std::begin(kTracks), std::end(kTracks), [&](auto& t) { return key == t.first; });
        if (it == std::end(kTracks)) { *err = "unknown animation track \"" + key + "\""; return false; }
        AnimationTrack track;
        track.property = it->second.first;
        size_t width = it->second.second;
        if (!value.is_array() || value.empty()) { *err = "track \"" + key + "\" needs keys"; return false; }
        for (auto& k : value) {
            if (!k.is_array() || k.size() != 2 || !k[0].is_number()) { *err = "a key of \"" + key + "\" is [time, value]"; return false; }
            AnimationKey ak;
            ak.time = k[0].get<float>();
            // Tracks of width 1 take a bare number, [0.5, 1], while wider ones take an array of
            // exactly that width, [0.5, [1, 1, 1]].
            if (width == 1) {
                if (!k[1].is_number()) { *err = "a key of \"" + key + "\" takes one number"; return false; }
                ak.value[0] = k[1].get<float>();
            } else {
                if (!k[1].is_array() || k[1].size() != width) {
                    *err = "a key of \"" + key + "\" takes " + std::to_string(width) + " numbers";
                    return false;
                }
                for (size_t c = 0; c < width; ++c) {
                    if (!k[1][c].is_number()) { *err = "a key of \"" + key + "\" takes numbers"; return false; }
                    ak.value[c] = k[1][c].get<float>();
                }
            }
            // Equal times pass, which is how a clip makes a sudden jump.
            if (!track.keys.empty() && ak.time < track.keys.back().time) { *err = "keys of \"" + key + "\" must be in time order"; return false; }
            track.keys.push_back(ak);
        }
        // The last key has the track's latest time because of the order check. Tracks ending at
        // 0.3 and 0.5 give a duration of 0.5, and the shorter one holds its last value meanwhile.
        out.duration = std::max(out.duration, track.keys.back().time);
        out.tracks.push_back(std::move(track));
    }
    return true;
}

} // namespace pw
