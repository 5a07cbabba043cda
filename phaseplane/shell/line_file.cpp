/*
 * Reads a hand-built switching line from text, writes it back as text, and moves that text to and
 * from a file. Loading takes the whole file under a size limit, checks it vertex by vertex in
 * readLineText, and hands the accepted points to handLineThrough. The first line that breaks a
 * rule ends the reading, and its number goes into the message. Saving runs the other way, through
 * lineText into a replacement of the file.
 */
#include "phaseplane/shell/line_file.h"

#include "platform/text/cp866_literal.h"
#include "platform/text/number_reading.h"
#include "platform/text/text_lines.h"
#include "platform/text/tidy_number.h"
#include "platform/text/whole_file.h"

#include <cmath>
#include <vector>

namespace phaseplane {
namespace {

using namespace platform::literals;

// "x y" with blanks or tabs between and around.
std::optional<LinePoint> readPair(std::string_view line) {
    // A carriage return counts as a blank, so one left at the end of a line does not become part
    // of the second number.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    std::vector<std::string_view> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && blank(line[i])) ++i;
        const std::size_t start = i;
        while (i < line.size() && !blank(line[i])) ++i;
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    // Exactly two words are wanted: "1 -2 3" is refused, and so is "1" alone.
    if (words.size() != 2) return std::nullopt;
    const platform::NumberReading x =
        platform::readNumber(words[0], platform::DecimalMark::PointOrComma);
    const platform::NumberReading y =
        platform::readNumber(words[1], platform::DecimalMark::PointOrComma);
    // Finiteness is tested on the value as a double, the type stored in the point, so a number too
    // large for double is refused and does not become infinity.
    if (!x.ok || !y.ok || !std::isfinite(double(x.value)) || !std::isfinite(double(y.value))) {
        return std::nullopt;
    }
    return LinePoint{double(x.value), double(y.value)};
}

// The message for the line of the given index, which it names.
platform::Outcome refusal(std::string_view message, std::size_t index) {
    // The index counts from 0 and the message from 1: index 4 is reported as 5.
    const std::string line = std::to_string(index + 1);
    return platform::Outcome::failure(std::string(message) + " (строка "_cp866 + line + ")", line);
}

}  // namespace

platform::Result<HandLine> readLineText(std::string_view text) {
    // An editor's UTF-8 byte-order mark before the first line.
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);
    std::vector<LinePoint> points;
    const std::vector<std::string> lines = platform::splitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].find_first_not_of(" \t\r") == std::string::npos) continue;
        const std::optional<LinePoint> point = readPair(lines[i]);
        if (!point) return refusal("ожидались два числа x y"_cp866, i);
        // A y of exactly 0 is accepted, an x of 0 is not.
        if (!(point->x > 0) || point->y > 0) return refusal("нужно x > 0 и y <= 0"_cp866, i);
        // The order is strict: after x = 2 a second x = 2 is refused as well.
        if (!points.empty() && !(point->x > points.back().x)) {
            return refusal("x должны возрастать"_cp866, i);
        }
        // Tested before the point is added, so a line of exactly maxHandLinePoints points passes
        // and the next valid point fails. The message spells the number out and has to change
        // together with the constant.
        if (points.size() == std::size_t(maxHandLinePoints)) {
            return platform::Outcome::failure(std::string("больше 100 точек"_cp866));
        }
        points.push_back(*point);
    }
    std::optional<HandLine> line = handLineThrough(points);
    if (!line) return platform::Outcome::failure(std::string("в файле нет ни одной точки"_cp866));
    return *line;
}

std::string lineText(const HandLine& line) {
    std::vector<std::string> lines;
    // Vertex 0 is the origin, which the text leaves out, so the loop starts at 1 and includes n().
    for (int i = 1; i <= line.n(); ++i) {
        const std::size_t k = std::size_t(i);
        lines.push_back(platform::tidyFixed(line.X[k], 0, 6) + " " +
                        platform::tidyFixed(line.Y[k], 0, 6));
    }
    return platform::joinLines(lines);
}

// A hand-built line has at most 100 points of two numbers.
constexpr std::uintmax_t lineFileLimit = std::uintmax_t{64} << 10;

platform::Result<HandLine> loadLineFile(const std::filesystem::path& file) {
    const platform::Result<std::string> content = platform::readWholeFile(file, lineFileLimit);
    if (!content.ok()) return platform::Outcome::failure(content.message(), file.string());
    platform::Result<HandLine> line = readLineText(content.value());
    if (!line.ok()) {
        // The file's path replaces the subject set by readLineText; the line's number survives
        // only inside the message.
        return platform::Outcome::failure(file.filename().string() + ": " + line.message(),
                                          file.string());
    }
    return line;
}

platform::Outcome saveLineFile(const std::filesystem::path& file, const HandLine& line) {
    const platform::Outcome written = platform::replaceFile(file, lineText(line));
    if (!written.ok()) return platform::Outcome::failure(written.message(), file.string());
    return platform::Outcome::success();
}

}  // namespace phaseplane
