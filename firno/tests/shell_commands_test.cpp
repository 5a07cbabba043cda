/*
 * Pins down what the numbered menu commands mean, when they can be chosen, which texts accompany
 * them and how the start-up batch is launched. The two tables of command numbers near the top are
 * shared: one test checks the window groups against the smoothing functions, and the enabling
 * tests build their expected sets from both tables. Hints and menu texts arrive in CP866 and are
 * converted to UTF-8 before comparison. Only the batch tests touch the file system, inside a
 * temporary folder.
 */
#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "firno/shell/commands.h"
#include "firno/shell/menu_bar.h"
#include "firno/shell/start_up_batch.h"
#include "firno/shell/status_hints.h"
#include "platform/text/cp866.h"
#include "platform/text/whole_file.h"
#include "test_support.h"

namespace firno {
namespace {

// The smoothing commands of each window, as the menu's table gives them.
const std::vector<std::pair<int, std::set<int>>> windowGroups = {
    {21, {164, 174, 183, 191, 199}},
    {19, {163, 173, 182, 190, 198}},
    {17, {162, 171, 181, 189, 197}},
    {15, {161, 170, 180, 188, 196}},
    {13, {160, 169, 179, 187, 195}},
    {11, {159, 168, 178, 186, 194}},
    {9, {158, 167, 177, 185, 193}},
    {7, {157, 166, 176, 184, 192}},
    {5, {156, 165, 175}},
    {3, {155}},
};
// These commands are switched as one block, whatever the window sizes. The numbers 210 to 215 are
// left out because the tests expect `commandEnabling` not to list them at start-up.
const std::set<int> seriesCommands = {205, 206, 207, 208, 209, 216, 217, 218, 219, 220};

// Turns a list into a set so that the order of commands does not matter; a command listed twice
// would go unnoticed.
std::set<int> asSet(const std::vector<int>& commands) { return {commands.begin(), commands.end()}; }

TEST(SmoothingCommands, EveryCommandOfTheMenuMapsToItsOrderAndWindow) {
    struct Case {
        int command;
        Smoothing smoothing;
    };
    // The braces hold order and window. The cases include the first and last command of each
    // order: order 4, for example, runs from 184 with window 7 to 191 with window 21.
    const Case cases[] = {{155, {1, 3}},  {164, {1, 21}}, {165, {2, 5}}, {171, {2, 17}},
                          {173, {2, 19}}, {174, {2, 21}}, {175, {3, 5}}, {183, {3, 21}},
                          {184, {4, 7}},  {191, {4, 21}}, {192, {5, 7}}, {199, {5, 21}}};
    for (const Case& c : cases) {
        EXPECT_EQ(smoothingOfCommand(c.command), c.smoothing) << c.command;
        EXPECT_EQ(smoothingCommand(c.smoothing), c.command) << c.command;
    }
    // 172 is a gap inside order 2, between window 17 (171) and window 19 (173), so a mapping that
    // only counts upwards would be off by one from there on.
    EXPECT_EQ(smoothingOfCommand(172), std::nullopt);
    // 0 stands for no command. Order 2 begins at window 5 and order 4 at window 7, and an even
    // window such as 4 is not offered.
    EXPECT_EQ(smoothingCommand({2, 3}), 0);
    EXPECT_EQ(smoothingCommand({4, 5}), 0);
    EXPECT_EQ(smoothingCommand({1, 4}), 0);
}

TEST(SmoothingCommands, TheWindowGroupsHoldEveryOfferedCommandOnce) {
    std::set<int> all;
    for (const auto& [window, commands] : windowGroups) {
        for (int command : commands) {
            ASSERT_EQ(smoothingOfCommand(command)->window, window) << command;
            // A set drops repeats. The groups list 8·5 + 3 + 1 = 44 numbers, so a size of 44 below
            // proves that no command stands in two groups.
            all.insert(command);
        }
    }
    int offered = 0;
    // Orders 1 to 5 offer 10, 9, 9, 8 and 8 windows, 44 in all, which must agree with the number
    // of commands in the table.
    for (int order = 1; order <= 5; ++order) offered += smoothingWindows(order).size();
    EXPECT_EQ(all.size(), 44u);  // 155..199 without 172
    EXPECT_EQ(offered, 44);
}

TEST(CommandDispatch, EachCommandStartsTheActionOfTheTable) {
    EXPECT_EQ(actionOfCommand(154)->action, LabAction::Theory);
    EXPECT_EQ(actionOfCommand(203)->action, LabAction::ShowGraph);
    EXPECT_EQ(actionOfCommand(204)->action, LabAction::CompareGraphs);
    EXPECT_EQ(actionOfCommand(210)->action, LabAction::KeyboardEntry);
    EXPECT_EQ(actionOfCommand(211)->action, LabAction::ReadDataFile);
    EXPECT_EQ(actionOfCommand(214)->action, LabAction::ViewProtocol);
    EXPECT_EQ(actionOfCommand(215)->action, LabAction::PrintProtocol);
    // The numbers do not follow the order of the model: 205 is the third order and 209 the first.
    const std::pair<int, ModelKind> approximations[] = {{205, ModelKind::ThirdOrder},
                                                        {206, ModelKind::ThirdOrderWithDelay},
                                                        {207, ModelKind::SecondOrder},
                                                        {208, ModelKind::SecondOrderWithDelay},
                                                        {209, ModelKind::FirstOrderWithDelay}};
    for (const auto& [number, kind] : approximations) {
        // The model is compared only once the action is known to be an approximation, so a wrong
        // action ends the test here.
        ASSERT_EQ(actionOfCommand(number)->action, LabAction::Approximation);
        EXPECT_EQ(actionOfCommand(number)->model, kind) << number;
    }
    EXPECT_EQ(actionOfCommand(212)->modelOrder, 2);
    EXPECT_EQ(actionOfCommand(213)->modelOrder, 3);
    EXPECT_EQ(actionOfCommand(216)->noise, NoiseKind::MultiplicativeWhite);
    EXPECT_EQ(actionOfCommand(217)->noise, NoiseKind::AdditiveWhite);
    EXPECT_EQ(actionOfCommand(218)->noise, NoiseKind::Autoregressive);
    EXPECT_EQ(actionOfCommand(184)->smoothing, (Smoothing{4, 7}));
    EXPECT_EQ(actionOfCommand(219)->action, LabAction::LeastSquares);
    EXPECT_EQ(actionOfCommand(220)->action, LabAction::MonteCarlo);
    EXPECT_EQ(actionOfCommand(221)->action, LabAction::ModelOverData);
    // 153, 200 and 222 lie just outside the ranges in use and 172 is the gap within them, so a
    // range test that is off by one shows up.
    for (int unknown : {1, 153, 172, 200, 222}) EXPECT_EQ(actionOfCommand(unknown), std::nullopt);
}

TEST(CommandEnabling, AtStartUpEverySeriesCommandIsDisabled) {
    // The second argument marks start-up. With no ordinates it decides whether the series commands
    // are disabled or left alone, as a later test shows for false.
    const CommandEnabling enabling = commandEnabling(0, true);
    EXPECT_TRUE(enabling.enabled.empty());
    std::set<int> expected = seriesCommands;
    for (const auto& group : windowGroups)
        expected.insert(group.second.begin(), group.second.end());
    EXPECT_EQ(asSet(enabling.disabled), expected);
}

TEST(CommandEnabling, SevenOrdinatesEnableTheWindowsUpToSeven) {
    // The limit is inclusive: a window equal to the number of ordinates is enabled. Seven
    // ordinates enable the 10 series commands and 1 + 3 + 5 smoothing commands, and disable the 35
    // with windows 9 to 21.
    const CommandEnabling enabling = commandEnabling(7, false);
    std::set<int> enabled = seriesCommands;
    std::set<int> disabled;
    for (const auto& [window, commands] : windowGroups) {
        (window <= 7 ? enabled : disabled).insert(commands.begin(), commands.end());
    }
    EXPECT_EQ(asSet(enabling.enabled), enabled);
    EXPECT_EQ(asSet(enabling.disabled), disabled);
}

TEST(CommandEnabling, AfterACommandWithoutOrdinatesTheSeriesCommandsStayAsTheyWere) {
    const CommandEnabling enabling = commandEnabling(0, false);
    // A command may be in neither list, which means that its present state is kept. Both lists are
    // searched, because a command found in either would be switched.
    for (int command : seriesCommands) {
        EXPECT_EQ(std::count(enabling.enabled.begin(), enabling.enabled.end(), command), 0);
        EXPECT_EQ(std::count(enabling.disabled.begin(), enabling.disabled.end(), command), 0);
    }
    // 100 ordinates exceed the largest window, 21, so nothing is left to disable.
    EXPECT_EQ(asSet(commandEnabling(100, false).disabled), std::set<int>{});
}

TEST(StatusHints, ContextsGiveTheirHintsAndOthersNone) {
    EXPECT_EQ(platform::cp866ToUtf8(hintOfContext(1008)),
              "Модель - инерционное звено 1-го порядка с запаздыванием");
    // The trailing space belongs to the hint and must be kept.
    EXPECT_EQ(platform::cp866ToUtf8(hintOfContext(1019)), "Просмотр графиков ");
    EXPECT_EQ(platform::cp866ToUtf8(hintOfContext(1028)),
              "N -количество точек, участвующих в сглаживании одной точки");
    // Unused contexts give an empty text and no error. 1009 and 1010 sit between contexts that do
    // have hints, so the lookup cannot rely on an unbroken range.
    for (int none : {0, 1009, 1010, 1013, 1020, 1022, 1032, 4095}) {
        EXPECT_EQ(hintOfContext(none), "") << none;
    }
}

// The approximations' hints and menu come from the table of model kinds; written out here as
// the program has always shown them.
TEST(StatusHints, EachApproximationItemSaysItsModel) {
    // 1005 and 1006 belong to the submenus of the second and third order, so their hints name the
    // order without saying anything about a delay.
    const std::pair<int, const char*> hints[] = {
        {1008, "Модель - инерционное звено 1-го порядка с запаздыванием"},
        {1011, "Модель - инерционное звено 2-го порядка без запаздывания"},
        {1012, "Модель - инерционное звено 2-го порядка с запаздыванием"},
        {1014, "Модель - инерционное звено 3-го порядка без запаздывания"},
        {1015, "Модель - инерционное звено 3-го порядка с запаздыванием"},
        {1005, "Модель - инерционное звено 2-го порядка"},
        {1006, "Модель - инерционное звено 3-го порядка"},
    };
    for (const auto& [context, hint] : hints) {
        EXPECT_EQ(platform::cp866ToUtf8(hintOfContext(context)), hint) << context;
    }
}

// Writes one line per item with its text, command and help context, then its inner items two
// spaces deeper. A whole menu can so be compared as one string that also shows nesting and order.
std::string describe(const platform::tui::MenuItem& item, const std::string& indent = "") {
    std::string text = indent + platform::cp866ToUtf8(item.text) + " " +
                       std::to_string(item.command) + " " + std::to_string(item.helpContext) + "\n";
    for (const auto& inner : item.items) text += describe(inner, indent + "  ");
    return text;
}

TEST(MenuBar, TheApproximationMenuOffersEachModelUnderItsOrder) {
    const std::vector<platform::tui::MenuItem> bar = labMenuBar();
    // Has to stop the test when the bar is too short, because `bar[3]` is read next without a
    // check.
    ASSERT_GE(bar.size(), 4u);
    // Items that open a submenu carry command 0. The first order has no submenu, as its only model
    // is the one with delay, so its item starts 209 directly.
    EXPECT_EQ(describe(bar[3]),
              "Аппроксимация 0 1007\n"
              "  Моделью ин.звена 1-го порядка 209 1008\n"
              "  Моделью ин.звена 2-го порядка 0 1005\n"
              "    Без запаздывания 207 1011\n"
              "    С запаздыванием 208 1012\n"
              "  Моделью ин.звена 3-го порядка 0 1006\n"
              "    Без запаздывания 205 1014\n"
              "    С запаздыванием 206 1015\n"
              "  Метод наименьших квадратов 219 1033\n"
              "  Повторить M раз с шумом 220 1034\n");
}

// Gives each test a temporary folder for the interpreter file and for what it writes.
class StartUpBatch : public testing::TempFolderTest {};

TEST_F(StartUpBatch, WithoutComspecNothingIsRunOrWritten) {
    // A missing value and an empty one must behave alike: no start is tried, so not even the
    // failure lines appear.
    std::ostringstream out;
    runStartUpBatch(std::nullopt, out);
    runStartUpBatch(std::string(), out);
    EXPECT_EQ(out.str(), "");
}

TEST_F(StartUpBatch, TheInterpreterGetsSlashCAndTheBatchFile) {
    const std::filesystem::path interpreter = file("command");
    // The interpreter is a small shell script that writes each argument, followed by a space, to
    // the file "ran". The expected "/c show.bat " therefore shows both the arguments and their
    // order, with a space at the end.
    ASSERT_TRUE(
        platform::replaceFile(interpreter, "#!/bin/sh\nprintf '%s ' \"$@\" > " + name("ran") + "\n")
            .ok());
    // Without the execute permission the system would refuse to start the script.
    std::filesystem::permissions(interpreter, std::filesystem::perms::owner_all);
    std::ostringstream out;
    runStartUpBatch(interpreter.string(), out);
    EXPECT_EQ(out.str(), "");
    EXPECT_EQ(read("ran"), "/c show.bat ");
}

TEST_F(StartUpBatch, AFailedStartWritesItsLinesAndTheReason) {
    struct Case {
        std::string comspec;
        std::string expected;
    };
    // Both files are absent, but the first would lie in an existing folder and the second in one
    // that was not created, and each case has its own reason line.
    const Case cases[] = {
        {name("missing"), "Невозможно выполнить Command.Com  \nФайл не найден\n"},
        {name("no/folder/command"), "Невозможно выполнить Command.Com  \nМаршрут не найден\n"},
    };
    for (const Case& c : cases) {
        std::ostringstream out;
        runStartUpBatch(c.comspec, out);
        EXPECT_EQ(out.str(), c.expected) << c.comspec;
    }
    // The error code is passed in directly, so these reasons can be checked without provoking the
    // failure. EACCES has no reason line of its own, which leaves a single line.
    EXPECT_EQ(interpreterFailureLines("x", ENOMEM).back(), "Нехватает памяти");
    EXPECT_EQ(interpreterFailureLines("x", EACCES).size(), 1u);
}

}  // namespace
}  // namespace firno
