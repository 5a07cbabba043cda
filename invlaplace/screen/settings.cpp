/*
 * Turns the text of setup.dat into checked Settings and derives the screen attributes and dump
 * inks from them. loadSetup reads the file, or writes the default text and parses that same text
 * if there is none; parseSetup hands the text to SetupParser, which takes the leading words of
 * fixed lines and stops at the first one it must refuse. Refusals travel back as failed results
 * with a CP866 message, so a caller gets either complete settings or a reason.
 */
#include "invlaplace/screen/settings.h"

#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_reading.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"
#include "platform/text/whole_number.h"

#include <cerrno>
#include <cmath>
#include <limits>

namespace invlaplace {
namespace {

using namespace platform::literals;

// Must equal the size of Settings::colours, which parse fills by index up to this count.
constexpr int colourCount = 8;
// Below this the plot would compute more points than a grid interval has pixels many times
// over, and so long that it looks hung.
constexpr double smallestCurveStep = 0.001;

// The first `count` blank-separated words of the line, or fewer when the line has fewer.
std::vector<std::string_view> leadingWords(std::string_view line, int count) {
    std::vector<std::string_view> words;
    std::size_t at = 0;
    while (static_cast<int>(words.size()) < count) {
        at = line.find_first_not_of(" \t", at);
        if (at == std::string_view::npos) break;
        std::size_t end = line.find_first_of(" \t", at);
        // The words are views into the line, so the line's text must outlive them. After the last
        // word `at` becomes npos, and the next search then finds nothing and ends the loop.
        words.push_back(line.substr(at, end == std::string_view::npos ? end : end - at));
        at = end;
    }
    return words;
}

std::optional<int> integerOf(std::string_view word) {
    const std::optional<long long> value =
        platform::readWholeNumber(word, platform::PlusSign::Allowed);
    // The range is checked before narrowing, so 3000000000 is refused instead of turning into some
    // other int.
    if (!value || *value < std::numeric_limits<int>::min() ||
        *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

class SetupParser {
public:
    SetupParser(std::string_view text, bool twoColour)
        : lines_(platform::splitLines(text)), twoColour_(twoColour) {}

    platform::Result<Settings> parse() const {
        Settings settings;
        const platform::Result<std::vector<int>> title = integers(1, 1);
        if (!title.ok()) return title.outcome();
        settings.showTitle = title.value()[0] != 0;
        // Only the line for the screen kind in use is read; a mistake in the other colour line
        // goes unnoticed.
        const int colourLine = twoColour_ ? 3 : 2;
        const platform::Result<std::vector<int>> colours = integers(colourLine, colourCount);
        if (!colours.ok()) return colours.outcome();
        for (int i = 0; i < colourCount; ++i) {
            int c = colours.value()[i];
            // Each colour must fit in four bits because attributesOf packs two into a byte: a
            // foreground of 16 would add one to the background.
            if (c < 0 || c > 15) {
                return failure(lineName(colourLine) + ": цвет " + std::to_string(c) +
                               " вне пределов 0..15");
            }
            settings.colours[i] = static_cast<std::uint8_t>(c);
        }
        const platform::Result<double> step = curveStep();
        if (!step.ok()) return step.outcome();
        settings.curveStep = step.value();
        return settings;
    }

private:
    static std::string lineName(int line) { return "setup.dat, строка " + std::to_string(line); }

    static platform::Outcome failure(const std::string& utf8) {
        return platform::Outcome::failure(platform::utf8ToCp866(utf8), "setup.dat");
    }

    // On success the vector holds exactly `count` values, which lets parse index it without
    // checking. Reading stops at the first word that is not an integer, so seven colours followed
    // by a remark are refused, while a remark after the eighth is never looked at.
    platform::Result<std::vector<int>> integers(int line, int count) const {
        std::vector<std::string_view> words = wordsOf(line, count);
        std::vector<int> values;
        for (std::string_view word : words) {
            auto value = integerOf(word);
            if (!value) break;
            values.push_back(*value);
        }
        if (static_cast<int>(values.size()) < count) {
            return failure(lineName(line) + ": " +
                           (count == 1 ? "ожидалось целое число"
                                       : "ожидалось " + std::to_string(count) + " целых чисел"));
        }
        return values;
    }

    platform::Result<double> curveStep() const {
        constexpr int line = 4;
        std::vector<std::string_view> words = wordsOf(line, 1);
        if (!words.empty()) {
            platform::NumberReading reading = platform::readNumber(words[0]);
            const auto step = static_cast<double>(reading.value);
            // The tests apply to the value after conversion to double, the one that is stored.
            // Zero and negative steps fail the lower limit too.
            if (reading.ok && std::isfinite(step) && step >= smallestCurveStep) return step;
        }
        return failure(lineName(line) + ": шаг счета кривых должен быть числом не меньше 0.001");
    }

    // Line numbers count from 1. A line beyond the end gives no words, just as a blank one does,
    // so callers refuse both with the same message.
    std::vector<std::string_view> wordsOf(int line, int count) const {
        if (line > static_cast<int>(lines_.size())) return {};
        return leadingWords(lines_[line - 1], count);
    }

    std::vector<std::string> lines_;
    bool twoColour_;
};

}  // namespace

// The values are placed by position and must follow the member order of TextAttributes. With the
// default colours, normal is 16 * 1 + 14 = 30 and highlight is 16 * 3 + 0 = 48.
TextAttributes attributesOf(const Settings& s) {
    auto attribute = [](std::uint8_t background, std::uint8_t foreground) {
        return static_cast<std::uint8_t>(16 * background + foreground);
    };
    return {attribute(s.background(), s.letters()),
            attribute(s.highlightBackground(), s.highlightLetters()),
            attribute(s.graphBackground(), s.drawing()),
            attribute(s.graphBackground(), s.extraDrawing())};
}

// Keeps the first occurrence of each colour: the defaults 3, 14, 14, 3 give just 3 and 14.
std::vector<std::uint8_t> fullScreenInks(const Settings& s) {
    std::vector<std::uint8_t> inks;
    for (std::uint8_t c : {s.drawing(), s.extraDrawing(), s.letters(), s.highlightBackground()}) {
        bool seen = false;
        for (std::uint8_t ink : inks) seen = seen || ink == c;
        if (!seen) inks.push_back(c);
    }
    return inks;
}

std::string defaultSetupText() {
    const std::string lines[] = {
        "1    ( 0 - без заставки, 1 - с заставкой)"_cp866,
        "1 14 3 0 0 3 14 15  (цвета для EGA/VGA)"_cp866,
        "0 1 1 0 0 1 1 1          (цвета для CGA)"_cp866,
        "0.05   (шаг счета кривых: 0.1, 0.05, 0,025, 0.0125)"_cp866,
        "Примечания."_cp866,
        "  1) Цвета: фон, буквы; (засветка) фон, буквы;"_cp866,
        "     (график) фон, рисунок, доп. рисунок, курсор;"_cp866,
        "  2) Шаг счета:  0.1 - нормальный,"_cp866,
        "     0.025 - улучшенный (для скоростных ПК)"_cp866,
    };
    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    return text;
}

platform::Result<Settings> parseSetup(std::string_view text, bool twoColour) {
    return SetupParser(text, twoColour).parse();
}

// setup.dat is a few hundred bytes of colours and switches.
constexpr std::uintmax_t setupFileLimit = std::uintmax_t{64} << 10;

platform::Result<Settings> loadSetup(const std::filesystem::path& file, bool twoColour) {
    const platform::Result<std::string> content = platform::readWholeFile(file, setupFileLimit);
    if (content.ok()) return parseSetup(content.value(), twoColour);
    // Only a missing file leads to the defaults. Any other read failure is returned, so that a
    // setup file which exists but cannot be read is not overwritten.
    if (content.outcome().systemError() != ENOENT) {
        return platform::Outcome::failure(content.message(), "setup.dat");
    }
    const std::string defaults = defaultSetupText();
    if (const platform::Outcome written = platform::replaceFile(file, defaults); !written.ok()) {
        return platform::Outcome::failure(written.message(), "setup.dat");
    }
    return parseSetup(defaults, twoColour);
}

}  // namespace invlaplace
