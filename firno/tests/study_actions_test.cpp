// The studies of identification as the student meets them: least squares after an
// approximation, the Monte-Carlo study with the noise and smoothing chosen last, the stop by Esc,
// and the data of the view of the model over the data.

#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>

#include "firno/shell/lab_actions.h"
#include "firno/shell/screen_dialogs.h"
#include "firno/tests/scripted_dialogs.h"
#include "firno/tests/test_support.h"
#include "platform/testing/fake_backend.h"
#include "platform/testing/golden_screen.h"
#include "platform/text/cp866.h"
#include "platform/text/number_format.h"
#include "platform/text/whole_file.h"
#include "platform/tui/application.h"

namespace firno {
namespace {

using testing::ScriptedDialogs;

// Plays the lab's study actions with scripted answers in place of a screen and checks the messages
// shown, the text of Otchet.txt and the numbers kept in memory. An approximation has to come
// first; leastSquares and monteCarlo then leave their results in StudyMemory, and modelOverData
// turns these and the lab state into curves and notes. Answers are queued before the action that
// asks for them. The last test drives the real ScreenDialogs on a fake machine instead.
const std::filesystem::path weightFolder = FIRNO_WEIGHT_FOLDER;
const std::filesystem::path sampleFolder = FIRNO_SAMPLE_FOLDER;

class StudyActionsTest : public testing::TempFolderTest {
protected:
    void SetUp() override {
        std::filesystem::copy_file(sampleFolder / "Thermal2.dat", file("Thermal2.dat"));
    }
    // Each call makes a new LabActions, so whatever one action hands to the next must pass through
    // the fixture's state, dialogs and memory. The callbacks are fixed, one giving 42 at every
    // call and the other doing nothing, to keep runs repeatable.
    LabActions actions() {
        return LabActions(state, dialogs, {weightFolder, [] { return 42u; }, [](int) {}}, memory);
    }
    std::string protocol() const { return platform::cp866ToUtf8(read("Otchet.txt")); }
    // The order matters: the series must be loaded before it can be approximated. "Нет" declines
    // the graph file offered after loading. Afterwards state holds the result of the area method,
    // which both studies require.
    void loadAndApproximate() {
        dialogs.answer({name("Thermal2.dat"), "Нет"});
        actions().readDataFile();
        dialogs.answer({name("Otchet.txt"), "="});
        actions().approximation(ModelKind::SecondOrder);
    }

    LabState state;
    ScriptedDialogs dialogs;
    StudyMemory memory;
};

TEST_F(StudyActionsTest, WithoutAnApproximationOfThisSeriesEachStudySaysSoAndWritesNothing) {
    const std::string warning = "warning:   Сначала выполните аппроксимацию|  этой кривой разгона";
    actions().leastSquares();
    actions().monteCarlo();
    EXPECT_FALSE(actions().modelOverData());
    EXPECT_EQ(dialogs.messages(), (std::vector<std::string>{warning, warning, warning}));
    // A refused study must not even start a protocol: this is the text read gives for a file that
    // is not there.
    EXPECT_EQ(read("Otchet.txt"), "<missing>");
    // A new series after the approximation: the approximation was of another one.
    loadAndApproximate();
    // One ordinate is changed directly in state, past the actions, so the study can notice it only
    // from the data. The refusal must also drop the remembered approximation.
    state.sourceOrdinates[3] += 0.5;
    actions().leastSquares();
    EXPECT_EQ(dialogs.messages().back(), warning);
    EXPECT_FALSE(memory.approximated);
}

TEST_F(StudyActionsTest, ARecordTooShortForLeastSquaresIsToldSoAndTheAreaResultStays) {
    // The interval 0.5, the count 3 and the ordinates 0, 0.5 and 1: enough for the area method,
    // one short of the 4 that least squares needs.
    ASSERT_TRUE(platform::replaceFile(file("Short.dat"), "0.5\r\n3\r\n0\r\n0.5\r\n1\r\n").ok());
    dialogs.answer({name("Short.dat"), "Нет"});
    actions().readDataFile();
    dialogs.answer({name("Otchet.txt"), "="});
    actions().approximation(ModelKind::SecondOrder);
    dialogs.answer({"Нет"});
    actions().leastSquares();
    EXPECT_EQ(dialogs.messages().back(),
              "warning:   Для уточнения нужно не менее 4 ординат:|  результат метода площадей не "
              "изменен");
    // The refusal goes into the protocol as well as on the screen, but no fit is stored.
    EXPECT_FALSE(memory.fit);
    EXPECT_NE(protocol().find("  Для уточнения нужно не менее 4 ординат: результат метода "
                              "площадей не изменен"),
              std::string::npos);
}

TEST_F(StudyActionsTest, LeastSquaresWritesItsSectionAndTheViewShowsBothModelsInTheDataUnits) {
    loadAndApproximate();
    // Declines to start the protocol anew, so the new section lands in the same file after that of
    // the approximation.
    dialogs.answer({"Нет"});
    actions().leastSquares();
    EXPECT_EQ(dialogs.messages().back(),
              "warning:           Расчет закончен    |  F8 - модель и данные");
    const std::string text = protocol();
    const std::size_t section = text.find("  УТОЧНЕНИЕ МЕТОДОМ НАИМЕНЬШИХ КВАДРАТОВ :");
    ASSERT_NE(section, std::string::npos);
    EXPECT_GT(section, text.find("  АППРОКСИМАЦИЯ : "));
    EXPECT_NE(text.find("  A2=S2", section), std::string::npos);
    ASSERT_TRUE(memory.fit);

    const std::optional<ModelOverData> view = actions().modelOverData();
    ASSERT_TRUE(view);
    const int n = state.ordinateCount;
    ASSERT_EQ(view->record.size(), static_cast<std::size_t>(n));
    // The models are kept in relative units, where the rise from the first to the last ordinate is
    // 1. The view brings a value y back as first + rise * y; with a rise of 2.498, y = 0.5 lies
    // 1.249 above the first ordinate.
    const double first = state.ordinates[0], rise = state.ordinates[n - 1] - first;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(view->record[i], state.ordinates[i]);
        EXPECT_NEAR(view->areaModel[i], first + rise * state.computedOrdinates[i], 1e-12);
        EXPECT_NEAR(view->leastSquares[i], first + rise * memory.fit->computedOrdinates[i], 1e-12);
        // Fixes the sign as well as the scale: an error is the data minus the model, and first
        // cancels out, leaving only the factor rise.
        EXPECT_NEAR(view->record[i] - view->areaModel[i], rise * state.approximationErrors[i],
                    1e-12);
    }
    // The figures under the plots are those of the curves drawn: the gains and the largest
    // errors in the data's units.
    double areaError = 0, lsError = 0;
    for (int i = 0; i < n; ++i) {
        areaError = std::max(areaError, std::abs(view->record[i] - view->areaModel[i]));
        lsError = std::max(lsError, std::abs(view->record[i] - view->leastSquares[i]));
    }
    const auto fixed = [](double v) { return platform::formatFixed(v, 1, 3); };
    ASSERT_GE(view->notes.size(), 2u);
    EXPECT_EQ(platform::cp866ToUtf8(view->notes[0]), "Метод площадей: K=" + fixed(rise) +
                                                         " S1=13.943 S2=41.614  макс. ошибка " +
                                                         fixed(areaError));
    // The fitted gain is relative too, so it is multiplied by the rise before it can stand beside
    // the K of the area method.
    EXPECT_EQ(platform::cp866ToUtf8(view->notes[1]),
              "Наим. квадраты: K=" + fixed(rise * memory.fit->model.gain) +
                  " S1=14.001 S2=40.008  макс. ошибка " + fixed(lsError));
    // A literal value, so that the notes are not checked only against figures computed by this
    // test itself.
    EXPECT_EQ(fixed(rise), "2.498");
    // The band comes from a Monte-Carlo study, and none has run yet.
    EXPECT_TRUE(view->bandLow.empty());
}

TEST_F(StudyActionsTest, MonteCarloRepeatsTheNoiseAndSmoothingChosenLastAndEscKeepsWhatWasDone) {
    loadAndApproximate();
    // The first "Нет" keeps the present protocol, 0.0004 is the noise variance, and the last "Нет"
    // declines saving the series.
    dialogs.answer({"Нет", "0.0004", "Нет"});
    actions().noise(NoiseKind::Autoregressive);
    dialogs.answer({"Нет", "Нет"});
    actions().smoothing({2, 7});
    dialogs.answer({"Нет", "="});
    actions().approximation(ModelKind::SecondOrder);
    // The runs are refused until they are a whole number 1..1000; then 7 of 30 are done.
    dialogs.answer({"Нет", "0.0004|0|17|1", "0.0004|30|17|1"});
    // The form's fields are joined by '|': of the accepted one, 0.0004 returns as the variance, 30
    // as the runs asked for and 17 as the seed. The stop must be set before monteCarlo starts,
    // since the call returns only when the study has ended.
    dialogs.stopAfter(7);
    actions().monteCarlo();
    const std::vector<std::string>& log = dialogs.log();
    EXPECT_NE(std::find(log.begin(), log.end(), "monte carlo аддитивный шум с авторегрессией"),
              log.end());
    // Last but one, because the summary of the finished study is shown after it.
    EXPECT_EQ(dialogs.messages().at(dialogs.messages().size() - 2),
              "error: Число повторений должно быть целым от 1 до 1000");
    EXPECT_EQ(dialogs.progressLines(), 7);
    ASSERT_TRUE(memory.study);
    EXPECT_EQ(memory.study->done, 7);
    EXPECT_TRUE(memory.study->stopped);
    EXPECT_EQ(memory.study->request.seed, 17u);
    EXPECT_EQ(memory.study->request.noise.variance, 0.0004);
    // No answer gave this 0.5; it comes with the autoregressive noise chosen earlier.
    EXPECT_EQ(memory.study->request.noise.autoregression, 0.5);
    const std::string text = protocol();
    const std::size_t section = text.find("  СТАТИСТИЧЕСКИЕ ИСПЫТАНИЯ (МЕТОД МОНТЕ-КАРЛО) :");
    ASSERT_NE(section, std::string::npos);
    EXPECT_NE(text.find("  Сглаживание полиномом 2-го порядка с N = 7", section),
              std::string::npos);
    EXPECT_NE(text.find("  Реализаций: задано 30, выполнено 7 (прервано)", section),
              std::string::npos);
    // The share is counted from the 7 runs done, not from the 30 asked for.
    EXPECT_NE(text.find("  Метод наименьших квадратов (реализаций с моделью: 7 из 7):", section),
              std::string::npos);

    // The refused runs of both methods are counted where the bands are read.
    const std::string refused = "отказов " + std::to_string(memory.study->area.refused.size()) +
                                ", МНК " +
                                std::to_string(memory.study->leastSquares.refused.size());
    // Only the first line of the message is compared; '|' separates its lines.
    EXPECT_EQ(dialogs.messages().back().substr(0, dialogs.messages().back().find('|')),
              "warning:   Выполнено 7 из 30, " + refused);

    const std::optional<ModelOverData> view = actions().modelOverData();
    ASSERT_TRUE(view);
    EXPECT_NE(std::find(view->notes.begin(), view->notes.end(),
                        platform::utf8ToCp866("Монте-Карло: реализаций 7, " + refused +
                                              ";  5-95 % (среднее), полоса - МНК")),
              view->notes.end());
    // One pair of bounds for each ordinate, the low one never above the high one.
    EXPECT_EQ(view->bandLow.size(), static_cast<std::size_t>(state.ordinateCount));
    for (std::size_t i = 0; i < view->bandLow.size(); ++i)
        EXPECT_LE(view->bandLow[i], view->bandHigh[i]);
    EXPECT_FALSE(view->noiseFree.empty());
}

// The progress line on the bottom row, and Esc, typed while the study computes, stops it.
TEST(MonteCarloProgress, TheBottomRowCountsTheRunsAndEscStops) {
    platform::testing::FakePc pc;
    platform::tui::Application application(pc.console, pc.keyboard);
    ScreenDialogs dialogs(application);
    // True tells the study to go on, false to stop; with no key typed it goes on.
    EXPECT_TRUE(dialogs.showProgress(17, 200));
    const std::string screen =
        platform::testing::screenText(platform::testing::cellsOf(pc.display.text()));
    // The text ends with a line break, so the search starts before it and finds the break that
    // precedes the bottom row. The blanks that fill the row are then cut off for the comparison.
    const std::string bottom = screen.substr(screen.rfind('\n', screen.size() - 2) + 1);
    EXPECT_EQ(bottom.substr(0, bottom.find_last_not_of(" \n") + 1),
              "  Повторение 17 из 200    Esc - остановить");
    pc.backend.keys("busy Esc");
    EXPECT_FALSE(dialogs.showProgress(18, 200));
    pc.backend.keys("busy Enter");
    EXPECT_TRUE(dialogs.showProgress(19, 200));  // another key goes by
}

}  // namespace
}  // namespace firno
