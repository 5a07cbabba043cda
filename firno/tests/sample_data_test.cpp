// The sample step responses delivered beside the program: each is a data file as the program
// writes it, and each behaves as its name promises.

#include <algorithm>
#include <cmath>
#include <sstream>

#include <gtest/gtest.h>

#include "firno/ident/approximation_run.h"
#include "firno/lab/data_file.h"
#include "firno/shell/approximation_protocol.h"
#include "firno/tests/test_support.h"
#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/text_lines.h"
#include "platform/text/whole_file.h"

namespace firno {
namespace {

using namespace platform::literals;
using testing::contentOf;
using testing::TempFolderTest;

// FIRNO_SAMPLE_FOLDER has to be defined when this is compiled, as something a path can be built
// from.
const std::filesystem::path sampleFolder = FIRNO_SAMPLE_FOLDER;

class SampleData : public TempFolderTest {
protected:
    // A failed read is recorded without ending the test, and the state is returned all the same,
    // so later expectations may fail as a consequence.
    LabState load(const std::string& sample) {
        LabState state;
        const platform::Outcome loaded = readDataFile(state, (sampleFolder / sample).string());
        EXPECT_TRUE(loaded.ok()) << sample;
        return state;
    }
    // The run's outcome; `state` keeps the model.
    ApproximationStatus approximate(LabState& state, ModelKind kind) {
        // The protocol text and the produced file contents live only in these locals; the status
        // and the changes to `state` are what outlasts the call.
        std::ostringstream protocol;
        std::vector<platform::FileContent> files;
        return runApproximation(state, kind, {name("r.grf"), name("m.grf")}, protocol, files)
            .status;
    }
    // Takes the state by value, unlike `approximate`, so a test can measure several models against
    // one loaded series without the runs affecting each other.
    double maxError(LabState state, ModelKind kind) {
        EXPECT_EQ(approximate(state, kind), ApproximationStatus::Done);
        return state.errors.maxAbsError;
    }
};

TEST_F(SampleData, EachFileIsADataFileAsTheProgramWritesIt) {
    for (const char* sample :
         {"Thermal2.dat", "Delayed.dat", "Order3.dat", "Noisy.dat", "Overshot.dat"}) {
        const LabState state = load(sample);
        EXPECT_LE(state.ordinateCount, maxOrdinates);
        // Reading and formatting again must give back the file's exact content, so a difference in
        // spacing or line ends fails as well.
        EXPECT_EQ(formatDataFile(state), contentOf(sampleFolder / sample)) << sample;
    }
}

TEST_F(SampleData, TheThermalObjectIsFittedByTheSecondOrderModel) {
    const LabState state = load("Thermal2.dat");
    const auto first = state.ordinates.begin();
    // Only the first `ordinateCount` entries belong to the series. Equal neighbours still count as
    // sorted, so a flat stretch passes.
    EXPECT_TRUE(std::is_sorted(first, first + state.ordinateCount));
    EXPECT_LT(maxError(state, ModelKind::SecondOrder), 0.01);
    EXPECT_LT(maxError(state, ModelKind::SecondOrder),
              maxError(state, ModelKind::FirstOrderWithDelay));
}

TEST_F(SampleData, TheDelayedResponseStartsFlatAndItsDelayIsFound) {
    LabState state = load("Delayed.dat");
    EXPECT_EQ(state.ordinates[0], 0);
    EXPECT_EQ(state.ordinates[3], 0);
    EXPECT_GT(state.ordinates[5], 0);
    // The run writes its model into `state`, and `tau` is worth comparing only after a finished
    // run, hence the assertion. The comparison below loads the file anew because this state has
    // been changed.
    ASSERT_EQ(approximate(state, ModelKind::SecondOrderWithDelay), ApproximationStatus::Done);
    EXPECT_GT(state.model.tau, 0);
    EXPECT_LT(maxError(load("Delayed.dat"), ModelKind::SecondOrderWithDelay),
              maxError(load("Delayed.dat"), ModelKind::SecondOrder));
}

TEST_F(SampleData, TheThirdOrderResponseIsFittedBestByTheThirdOrderModel) {
    const LabState state = load("Order3.dat");
    EXPECT_LT(maxError(state, ModelKind::ThirdOrder), 0.01);
    EXPECT_LT(maxError(state, ModelKind::ThirdOrder), maxError(state, ModelKind::SecondOrder));
}

TEST_F(SampleData, TheNoisyResponseWobblesYetStillApproximates) {
    const LabState state = load("Noisy.dat");
    const auto first = state.ordinates.begin();
    // It is enough that one ordinate lies below its predecessor.
    EXPECT_FALSE(std::is_sorted(first, first + state.ordinateCount));
    // The limit is twenty times wider than the 0.01 asked of the second-order fit to the thermal
    // series.
    EXPECT_LT(maxError(state, ModelKind::SecondOrder), 0.2);
}

TEST_F(SampleData, TheOvershootIsRefusedByTheSecondAndThirdOrderModels) {
    LabState state = load("Overshot.dat");
    const auto first = state.ordinates.begin();
    const double peak = *std::max_element(first, first + state.ordinateCount);
    // The peak is measured against the last ordinate: if the series ends at 1, some ordinate must
    // exceed 1.3.
    EXPECT_GT(peak, 1.3 * state.ordinates[state.ordinateCount - 1]);
    for (ModelKind kind : {ModelKind::SecondOrder, ModelKind::SecondOrderWithDelay,
                           ModelKind::ThirdOrder, ModelKind::ThirdOrderWithDelay}) {
        // Each model starts from a fresh copy, so nothing a refused run leaves behind reaches the
        // next one.
        LabState run = state;
        EXPECT_EQ(approximate(run, kind), ApproximationStatus::Inadmissible);
    }
    // The same data must still be accepted here, which shows that the refusals above depend on the
    // model and not on a series that cannot be used at all.
    EXPECT_EQ(approximate(state, ModelKind::FirstOrderWithDelay), ApproximationStatus::Done);
}

TEST(TheoryText, IsCp866WithCrLfAndFitsTheEditorWindow) {
    const std::string text = contentOf(sampleFolder / "Teor.txt");
    ASSERT_FALSE(text.empty());
    EXPECT_NE(text.find("ПЕРЕХОДНАЯ ХАРАКТЕРИСТИКА"_cp866), std::string::npos);
    // Visits each LF and asks for a CR right before it. The `at > 0` test comes first so that an
    // LF opening the text does not index before its start.
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 1)) {
        ASSERT_TRUE(at > 0 && text[at - 1] == '\r') << "a line ends without CR at " << at;
    }
    // The text is still in CP866, one byte per character, so `size()` is the width in characters.
    for (const std::string& line : platform::splitLines(text)) EXPECT_LE(line.size(), 76u) << line;
    // The topics are UTF-8 here and must be converted before the search. Matching is by substring
    // and respects case, so a stem such as "запаздыван" accepts different endings.
    for (const char* topic :
         {"S1", "S2", "S3", "запаздыван", "шум", "Сглаживание", "протокол", "ПОРЯДОК РАБОТЫ",
          "Метод наименьших квадратов", "Повторить M раз с шумом", "Модель и данные",
          "УСТАНОВИЛАСЬ ЛИ КРИВАЯ"}) {
        EXPECT_NE(text.find(platform::utf8ToCp866(topic)), std::string::npos) << topic;
    }
}

}  // namespace
}  // namespace firno
