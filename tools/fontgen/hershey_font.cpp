/*
 * Loads a whole font file as text, cuts it into records of character pairs, then converts each
 * record into a glyph. One read position is shared by the record loop and the pair reader, which
 * moves it past what it consumes. Splitting relies on the vertex count rather than on line ends,
 * since a record may wrap.
 */
#include "hershey_font.h"

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace fontgen {

namespace {

// Hershey coordinates grow downwards; the baseline of the Roman faces lies at y = 9.
constexpr int hersheyBaseline = 9;
// Subtracting this turns a character into a signed coordinate: 'J' is -8 and 'Z' is 8.
constexpr int hersheyOrigin = 'R';

struct Record {
    std::string pairs;  // 2 * vertex count characters
};

std::string readText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Collects one record's pairs, skipping line ends inside it.
std::string readPairs(const std::string& text, std::size_t& at, int count,
                      const std::filesystem::path& path) {
    std::string pairs;
    // Line ends do not count towards the total, so a wrapped record still yields exactly two
    // characters per vertex.
    while (pairs.size() < static_cast<std::size_t>(2 * count)) {
        if (at >= text.size()) throw std::runtime_error(path.string() + ": record cut short");
        const char c = text[at++];
        if (c != '\n' && c != '\r') pairs += c;
    }
    return pairs;
}

std::vector<Record> readRecords(const std::filesystem::path& path) {
    const std::string text = readText(path);
    std::vector<Record> records;
    std::size_t at = 0;
    while (at < text.size()) {
        // Line ends between records are skipped here, so that the fixed header offsets below start
        // at the record's number.
        if (text[at] == '\n' || text[at] == '\r') {
            ++at;
            continue;
        }
        if (at + 8 > text.size()) throw std::runtime_error(path.string() + ": short header");
        const int count = std::stoi(text.substr(at + 5, 3));
        // The count includes the bounds pair, so a count of at least 1 guarantees the two
        // characters that glyphOf reads first.
        if (count < 1) throw std::runtime_error(path.string() + ": record without bounds");
        at += 8;
        records.push_back({readPairs(text, at, count, path)});
    }
    return records;
}

Glyph glyphOf(const Record& record) {
    const int left = record.pairs[0] - hersheyOrigin;
    const int right = record.pairs[1] - hersheyOrigin;
    // Bounds of -8 and 8 give an advance of 16.
    Glyph glyph{right - left, {}};
    Stroke stroke;
    auto finishStroke = [&] {
        // A lone point draws no line and is dropped.
        if (stroke.size() >= 2) glyph.strokes.push_back(stroke);
        stroke.clear();
    };
    for (std::size_t i = 2; i + 1 < record.pairs.size(); i += 2) {
        // This test must come before the conversion, or the pen lift would become a point far to
        // the left at x = -50.
        if (record.pairs[i] == ' ' && record.pairs[i + 1] == 'R') {
            finishStroke();
            continue;
        }
        const int x = record.pairs[i] - hersheyOrigin;
        const int y = record.pairs[i + 1] - hersheyOrigin;
        // Shifts the left bound to 0 and flips the y axis: a file y of 9 becomes 0, and -12
        // becomes 21.
        stroke.push_back({x - left, hersheyBaseline - y});
    }
    // The last stroke has no pen lift after it, so it is stored here.
    finishStroke();
    return glyph;
}

}  // namespace

std::vector<Glyph> readHersheyFont(const std::filesystem::path& path) {
    std::vector<Glyph> glyphs;
    for (const Record& record : readRecords(path)) glyphs.push_back(glyphOf(record));
    return glyphs;
}

}  // namespace fontgen
