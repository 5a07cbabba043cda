#pragma once
// The one state of the program while it runs: the PC, the screen kind and its colours, the
// text writer, the common keys, the last accepted problem and its result.

#include "invlaplace/calc/coefficient_texts.h"
#include "invlaplace/calc/input_rules.h"
#include "invlaplace/calc/pole_report.h"
#include "invlaplace/calc/precise_time_function.h"
#include "invlaplace/calc/rational_function.h"
#include "invlaplace/calc/time_function.h"
#include "invlaplace/calc/time_function_computation.h"
#include "invlaplace/screen/common_keys.h"
#include "invlaplace/screen/settings.h"
#include "invlaplace/screen/text_writer.h"
#include "platform/machine/pc.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>

namespace platform {
class Graphics;
}

namespace invlaplace {

// Where the program finds and writes its files.
struct ProgramFiles {
    std::filesystem::path setup = "setup.dat";
    std::filesystem::path help;         // the help pages; none when empty
    std::filesystem::path dumps = ".";  // pageNN.prn and pageNN.png
};

class Session {
public:
    Session(platform::Pc& pc, ScreenGeometry geometry, const Settings& settings,
            ProgramFiles files);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    platform::Pc& pc() { return pc_; }
    platform::Graphics& graphics() { return pc_.graphics(); }
    const ScreenGeometry& geometry() const { return geometry_; }
    int cellHeight() const { return geometry_.cellHeight; }
    const Settings& settings() const { return settings_; }
    const TextAttributes& attributes() const { return attributes_; }
    const ProgramFiles& files() const { return files_; }
    TextWriter& writer() { return writer_; }
    CommonKeys& keys() { return keys_; }

    // Text in the normal attribute.
    void write(int row, int column, std::string_view text) {
        writer_.writeText(row, column, attributes_.normal, text);
    }
    void write(int row, int column, std::uint8_t attribute, std::string_view text) {
        writer_.writeText(row, column, attribute, text);
    }
    // A filled rectangle of screen pixels, both corners included, whatever the viewport.
    void fillPixels(int x1, int y1, int x2, int y2, std::uint8_t colour);
    // Rows 2..23 inside the frame, in the background colour.
    void clearTextArea();

    // The last accepted problem: its texts, degrees and computed result.
    CoefficientTexts texts;
    Degrees degrees;
    RationalFunction problem;
    TimeFunction result;
    long double resultCheck = 0;  // the relative error the self-check of the result found
    SeparateRoots resultRoots{};  // the roots before the poles closer than the tolerance merged
    // Where the terms cannot give f, the result in quadruple precision every value comes from.
    std::optional<PreciseTimeFunction> resultPrecise;

    // Keeps an accepted problem and its computed result for the screens that show it.
    void keepResult(const RationalFunction& accepted, const InverseTransform& computed) {
        problem = accepted;
        result = computed.function;
        resultCheck = computed.checkError;
        resultRoots = computed.separateRoots;
        resultPrecise = computed.precise;
    }

private:
    platform::Pc& pc_;
    ScreenGeometry geometry_;
    Settings settings_;
    TextAttributes attributes_;
    ProgramFiles files_;
    TextWriter writer_;
    CommonKeys keys_;
};

}  // namespace invlaplace
