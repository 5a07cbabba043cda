/*
 * Asks the lab's questions in modal dialogs and hands the answers back, mostly as text. The usual
 * path is to build a Dialog, add fields and a button pair, load presets with setData, run
 * execDialog and read the data only after it was accepted. Presets and answers run in the order in
 * which the fields were added, so moving a field means changing the indexes too. A cancelled
 * dialog gives nullopt or false and leaves the caller's strings unchanged. Most dialogs are local
 * to one call; entryDialog_ lives on from one ordinate to the next.
 */
#include "firno/shell/screen_dialogs.h"

#include <algorithm>
#include <vector>

#include "firno/lab/file_names.h"
#include "firno/shell/number_fields.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/number_reading.h"
#include "platform/tui/button.h"
#include "platform/tui/commands.h"
#include "platform/tui/dialog.h"
#include "platform/tui/file_dialog.h"
#include "platform/tui/input_line.h"
#include "platform/tui/label.h"
#include "platform/tui/message_box.h"
#include "platform/tui/static_text.h"

namespace firno {

using namespace platform::literals;
using platform::tui::Box;
using platform::tui::Button;
using platform::tui::Dialog;
using platform::tui::InputLine;
using platform::tui::Label;
using platform::tui::StaticText;
namespace tuiCommand = platform::tui::command;

namespace {

constexpr int fieldLength = 128;
constexpr Box labDialog{12, 6, 67, 17};  // the place of most of the lab's dialogs
// The characters a field's filter lets through. The two strings below are built from this one, and
// constants of one source file are initialised from top to bottom, so it has to stay first.
const std::string digits = "0123456789";
// A decimal comma is typed as the student writes it and read as the point.
const std::string decimal = digits + ".,";
// A filter limits the characters, not their places: 1-2 can be typed, and judging it is left to
// the field's check.
const std::string signedDecimal = decimal + "-";

// A whole number in low..high; a point or a comma is shown as typed and refused by the range
// check with its message, never dropped to leave other digits.
InputLine& wholeIn(InputLine& field, long low, long high) {
    field.setRange(low, high);
    field.setFilter(decimal);
    return field;
}

// Room for a name the program built itself (its folder and a file name): such a preset is never
// cut. What the student types beyond the field's length is refused by the field.
int nameLength(int length, const std::string& preset) {
    // With a length of 128, a preset shown in 20 characters leaves 128 and one of 140 raises it to
    // 140. The shown form is measured because that is what setData puts into the field.
    return std::max(length, static_cast<int>(shownName(preset).size()));
}

// A labelled input line on one row: the label from `labelFrom`, the field from `fieldFrom` to
// `fieldTo`.
InputLine& addField(Dialog& dialog, int row, int labelFrom, const std::string& label, int fieldFrom,
                    int fieldTo, int length = fieldLength) {
    // The field is added before its label because the label takes a reference to it. The field is
    // returned so that the caller can set its range, filter or check.
    InputLine& field = dialog.add<InputLine>(Box::row(row, fieldFrom, fieldTo), length);
    dialog.add<Label>(Box::row(row, labelFrom, fieldFrom), label, field);
    return field;
}

// Two buttons side by side on the dialog's lower rows; the default one is pressed by Enter.
void addButtons(Dialog& dialog, const std::string& first, int firstCommand, bool firstDefault,
                const std::string& second, int secondCommand, bool secondDefault) {
    const platform::CellRect bounds = dialog.bounds();
    // The edges of bounds are inclusive, hence the 1. The row is counted from the dialog's top:
    // edges 10 rows apart give row 7, and the button boxes reach from 7 to 9.
    const int width = bounds.right - bounds.left + 1;
    const int row = bounds.bottom - bounds.top - 3;
    // CP866 has one byte per character, and the tildes around a hot letter are counted too: " ~Д~а
    // " has size 6 and gives 9, "Нет" gives 6. In a width of 55 the pair then starts at (55 - 9 -
    // 4 - 6) / 2 = 18, and the second button at 18 + 9 + 4 = 31.
    const int firstWidth = static_cast<int>(first.size()) + 3;
    const int secondWidth = static_cast<int>(second.size()) + 3;
    const int gap = 4;
    const int left = (width - firstWidth - gap - secondWidth) / 2;
    Button& firstButton = dialog.add<Button>(Box{left, row, left + firstWidth, row + 2}, first,
                                             firstCommand, firstDefault);
    const int secondLeft = left + firstWidth + gap;
    Button& secondButton =
        dialog.add<Button>(Box{secondLeft, row, secondLeft + secondWidth, row + 2}, second,
                           secondCommand, secondDefault);
    // In a dialog of buttons only, Enter presses the focused one: that is the default.
    if (dialog.focused() == &firstButton && secondDefault) dialog.focus(secondButton);
}

// " ~Д~а " (default) and "Нет", the buttons of the entry and modelling dialogs.
void addYesNo(Dialog& dialog, const std::string& no = "Нет"_cp866) {
    addButtons(dialog, " ~Д~а "_cp866, tuiCommand::Ok, true, no, tuiCommand::Cancel, false);
}

// "Имя файла  " and the name on one row of `width` cells, or cut at the width onto a second row
// (a name has at most 79 characters): a path has no blank to wrap at.
std::string fileNameRows(const std::string& fileName, std::size_t width) {
    // The caption takes 11 characters, so at a width of 55 a name of up to 44 stays on one row. A
    // name of 60 makes 71 characters, cut into 55 and 16, with "\r" starting the second row.
    const std::string text = "Имя файла  "_cp866 + fileName;
    if (text.size() <= width) return text;
    return text.substr(0, width) + "\r" + text.substr(width);
}

// A name field shows its preset as the screen can; what it gives back is the preset itself when
// left as shown, else the letters typed.
std::string nameFrom(const std::string& field, const std::string& preset) {
    // The comparison is with the shown form, since that is what was put into the field. Going back
    // through typedName for an untouched field could give a name other than the preset.
    return field == shownName(preset) ? preset : typedName(field);
}

// The whole number of a field whose range check has passed.
int wholeNumber(const std::string& text) {
    // The 0 is only a fallback for an unreadable text. The fields read this way have a range set
    // on them, at most 1..1000, which also keeps the cast within int.
    const platform::NumberReading reading = platform::readNumber(text);
    return reading.ok ? static_cast<int>(reading.value) : 0;
}

}  // namespace

// The three message methods differ only in the kind they pass. Each box has a single Ok button, so
// the result of messageBox is not needed.
void ScreenDialogs::showError(std::string_view message) {
    platform::tui::messageBox(application_, std::string(message), platform::tui::MessageKind::Error,
                              platform::tui::Buttons::Ok);
}

void ScreenDialogs::showWarning(std::string_view message) {
    platform::tui::messageBox(application_, std::string(message),
                              platform::tui::MessageKind::Warning, platform::tui::Buttons::Ok);
}

void ScreenDialogs::showInformation(std::string_view message) {
    platform::tui::messageBox(application_, std::string(message),
                              platform::tui::MessageKind::Information, platform::tui::Buttons::Ok);
}

std::optional<std::string> ScreenDialogs::chooseFile(const FileOpenRequest& request) {
    constexpr int history = 100;
    std::optional<platform::tui::FileChoice> chosen = platform::tui::openFileDialog(
        application_, request.wildcard, request.title, "~N~ame", history);
    if (!chosen) return std::nullopt;
    // The path comes from the file dialog itself, so it does not go through typedName as the text
    // of a name field does.
    return chosen->path.string();
}

bool ScreenDialogs::askRenewProtocol() {
    Dialog dialog(Box{10, 6, 65, 17}, "");
    dialog.add<StaticText>(Box{2, 3, 53, 4}, "    Желаете  обновить  протокол  ?"_cp866);
    addButtons(dialog, " Да "_cp866, tuiCommand::Yes, true, " Нет "_cp866, tuiCommand::No, false);
    // Any result other than Yes counts as a refusal, closing the dialog included. Yes is the
    // default button, so Enter renews the protocol.
    return application_.execDialog(dialog) == tuiCommand::Yes;
}

std::optional<std::string> ScreenDialogs::askProtocolFileName(const std::string& preset) {
    Dialog dialog(Box{10, 5, 70, 15}, "     Имя файла и путь"_cp866);
    InputLine& name = dialog.add<InputLine>(Box{3, 3, 57, 4}, nameLength(79, preset));
    dialog.add<Label>(Box{2, 2, 40, 3}, "Файл для записи отчета"_cp866, name);
    // Leaving stands on the left and accepting on the right, yet the right one is the default, so
    // Enter accepts the name.
    addButtons(dialog, "Выход"_cp866, tuiCommand::Cancel, false, " ~Д~а "_cp866, tuiCommand::Ok,
               true);
    dialog.setData({shownName(preset)});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return std::nullopt;
    return nameFrom(dialog.data().at(0), preset);
}

bool ScreenDialogs::askSaveSeries() {
    Dialog dialog(Box{14, 7, 65, 15}, "");
    dialog.add<StaticText>(Box{2, 2, 49, 3}, "     Желаете записать данные в файл ?"_cp866);
    addButtons(dialog, " Да "_cp866, tuiCommand::Yes, true, " Нет "_cp866, tuiCommand::No, false);
    return application_.execDialog(dialog) == tuiCommand::Yes;
}

std::optional<SeriesFileNames> ScreenDialogs::askSeriesFileNames(const SeriesFileNames& presets) {
    Dialog dialog(Box{5, 5, 75, 18}, "Запись в файл"_cp866);
    // The graph's field is added first and is therefore text 0 in setData and data; the data
    // file's is text 1.
    InputLine& graph =
        dialog.add<InputLine>(Box{3, 3, 67, 4}, nameLength(fieldLength, presets.graphFileName));
    dialog.add<Label>(Box{2, 2, 50, 3}, "Имя графика экспериментальной характеристики"_cp866,
                      graph);
    dialog.add<StaticText>(Box{54, 2, 67, 3}, "( *.grf )");
    InputLine& data =
        dialog.add<InputLine>(Box{3, 6, 67, 7}, nameLength(fieldLength, presets.dataFileName));
    dialog.add<Label>(Box{2, 5, 50, 6}, "Имя файла данных и полный путь"_cp866, data);
    dialog.add<StaticText>(Box{54, 5, 67, 6}, "( *.dat )");
    addButtons(dialog, " ~З~апись данных "_cp866, tuiCommand::Ok, true, "Отмена"_cp866,
               tuiCommand::Cancel, false);
    dialog.setData({shownName(presets.graphFileName), shownName(presets.dataFileName)});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return std::nullopt;
    const std::vector<std::string> texts = dialog.data();
    // The indexes cross on purpose: the structure takes the data file first, the dialog shows the
    // graph first. Both are strings, so a swap would compile without a word.
    return SeriesFileNames{nameFrom(texts.at(1), presets.dataFileName),
                           nameFrom(texts.at(0), presets.graphFileName)};
}

bool ScreenDialogs::askExperimentalGraph() {
    Dialog dialog(Box{12, 7, 67, 16}, "");
    dialog.add<StaticText>(Box{2, 2, 53, 4},
                           "       Желаете создать файл графика  \r"
                           "экспериментальной переходной характеристики ?"_cp866);
    // "Нет" is added first and would hold the focus. As the dialog has no fields, addButtons moves
    // the focus to "Да", the default, so that Enter agrees.
    addButtons(dialog, " Нет "_cp866, tuiCommand::No, false, " Да "_cp866, tuiCommand::Yes, true);
    return application_.execDialog(dialog) == tuiCommand::Yes;
}

std::optional<std::string> ScreenDialogs::askExperimentalGraphName(const std::string& preset) {
    // 50 characters, unless the program's folder makes the preset longer: a preset cut short
    // would name another file.
    constexpr int boxLength = 50;
    std::string name = shownName(preset);
    // A shown name of up to 50 characters gets a box of 50. One of 51 already gets 128, and one of
    // 140 gets 140.
    const int length =
        static_cast<int>(name.size()) <= boxLength ? boxLength : nameLength(fieldLength, preset);
    // The string goes in as the shown preset and comes out as the text typed, so nameFrom below
    // can tell whether it was left alone.
    if (platform::tui::inputBox(application_, "Запись в файл"_cp866,
                                "Имя файла и полный путь"_cp866, name, length) != tuiCommand::Ok) {
        return std::nullopt;
    }
    return nameFrom(name, preset);
}

bool ScreenDialogs::askSeriesSize(std::string& sampleIntervalText, std::string& ordinateCountText) {
    Dialog dialog(labDialog, "");
    // N on the upper row comes first, so that the cursor starts there and Tab goes down.
    wholeIn(addField(dialog, 3, 2, "Число ординат (считая с 0)"_cp866, 37, 45), 0, 100);
    InputLine& interval = addField(dialog, 5, 2, "Интервал дискретности     "_cp866, 37, 45);
    interval.setFilter(decimal);
    interval.setCheck([](const std::string& text) { return sampleIntervalRefusal(text); });
    addYesNo(dialog);
    // The parameters come as interval then count, but the fields were added as count then
    // interval. setData and the two reads below follow the fields.
    dialog.setData({ordinateCountText, sampleIntervalText});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return false;
    const std::vector<std::string> texts = dialog.data();
    ordinateCountText = texts.at(0);
    sampleIntervalText = texts.at(1);
    return true;
}

// One dialog serves a whole run of ordinates. Index 0, or the lack of a dialog, starts a new one
// with its buttons; each later call adds one more label and field to it in the same place. A run
// therefore has to begin at index 0 to get rid of the fields of the run before.
bool ScreenDialogs::askOrdinate(int index, std::string& text) {
    if (index == 0 || !entryDialog_) {
        entryDialog_ = std::make_unique<Dialog>(labDialog, "");
        addYesNo(*entryDialog_);
    }
    InputLine& value =
        addField(*entryDialog_, 4, 7,
                 "Значение "_cp866 + std::to_string(index) + "-й  ординаты"_cp866, 37, 45);
    value.setFilter(signedDecimal);
    // The index is captured by value because the check outlives this call: the field stays in
    // entryDialog_ after the method returns.
    value.setCheck([index](const std::string& typed) { return ordinateRefusal(typed, index); });
    // The text is set on the field itself, not through setData, because the dialog may also hold
    // the fields of earlier ordinates.
    value.setText(text);
    // The buttons were added before the field, so the focus has to be moved to it explicitly for
    // typing to start there.
    entryDialog_->focus(value);
    if (application_.execDialog(*entryDialog_) != tuiCommand::Ok) return false;
    // Read from the field for the same reason: from the second ordinate on, data().at(0) would not
    // be this one.
    text = value.text();
    return true;
}

// The order must be 2 or 3. A larger one would run past the three labels and texts, and anything
// other than 3 takes the captions and the lower box meant for two constants.
bool ScreenDialogs::askTimeConstants(int order, std::array<std::string, 3>& texts) {
    Dialog dialog(order == 3 ? Box{12, 6, 67, 19} : labDialog, "");
    dialog.add<StaticText>(Box{2, 1, 40, 2}, "   Постоянные времени"_cp866);
    const std::array<std::string, 3> labels =
        order == 3 ? std::array<std::string, 3>{"T1         (0..100]       "_cp866,
                                                "T2         (0..100]       "_cp866,
                                                "T3         (0..100]       "_cp866}
                   : std::array<std::string, 3>{"T1       (0..100]         "_cp866,
                                                "T2       (0..100]         "_cp866, ""};
    // The fields stand on every other row: 2 and 4 for order 2, and 6 as well for order 3, which
    // is why that dialog is two rows taller.
    for (int i = 0; i < order; ++i) {
        // "(0..100]": 0 divides by zero in the response, so it is refused where it is typed.
        wholeIn(addField(dialog, 2 + 2 * i, 7, labels[i], 37, 45), 1, 100);
    }
    // The note takes the row two below the last field: 6 for order 2, 8 for order 3.
    dialog.add<StaticText>(
        Box{7, 2 + 2 * order, 40, 3 + 2 * order},
        order == 3 ? "   ( T1 <> T2 <> T3 )     "_cp866 : "      ( T1 не равно T2 )  "_cp866);
    addYesNo(dialog);
    // Only the first `order` texts are passed, one for each field. With order 2 the third text is
    // neither shown nor changed.
    dialog.setData(std::span<const std::string>(texts.data(), static_cast<std::size_t>(order)));
    if (application_.execDialog(dialog) != tuiCommand::Ok) return false;
    const std::vector<std::string> typed = dialog.data();
    for (int i = 0; i < order; ++i) texts[i] = typed.at(i);
    return true;
}

// Both are whole numbers in 0..100. Zero is accepted for either, unlike the time constants, whose
// range starts at 1.
bool ScreenDialogs::askGainAndAmplitude(std::string& gain, std::string& amplitude) {
    Dialog dialog(labDialog, "");
    wholeIn(addField(dialog, 2, 5, "Коэффициент передачи объекта  "_cp866, 37, 45), 0, 100);
    wholeIn(addField(dialog, 4, 5, "Амплитуда входного воздействия"_cp866, 37, 45), 0, 100);
    addYesNo(dialog);
    dialog.setData({gain, amplitude});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return false;
    const std::vector<std::string> typed = dialog.data();
    gain = typed.at(0);
    amplitude = typed.at(1);
    return true;
}

// Takes the count before the interval, the opposite of askSeriesSize. All of them are strings, so
// arguments given in the wrong order would still compile.
bool ScreenDialogs::askModelSeriesSize(int order, std::string& ordinateCountText,
                                       std::string& sampleIntervalText) {
    Dialog dialog(labDialog, "");
    // The longer caption has 35 characters and starts at column 5, so it reaches column 39. That
    // is why the fields here begin at 42 and not at 37 as in the other dialogs.
    const std::string countLabel = order == 3
                                       ? std::string("Число ординат (считая с 0) [1..100]"_cp866)
                                       : std::string("Число ординат (считая с 0)[1..100]"_cp866);
    // "[1..100]": a series of no ordinates is refused here.
    wholeIn(addField(dialog, 3, 5, countLabel, 42, 50), 1, 100);
    InputLine& interval = addField(dialog, 5, 5, "Интервал дискретности     "_cp866, 42, 50);
    interval.setFilter(decimal);
    interval.setCheck([](const std::string& text) { return sampleIntervalRefusal(text); });
    addYesNo(dialog);
    dialog.setData({ordinateCountText, sampleIntervalText});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return false;
    const std::vector<std::string> typed = dialog.data();
    ordinateCountText = typed.at(0);
    sampleIntervalText = typed.at(1);
    return true;
}

bool ScreenDialogs::askNoise(NoiseKind kind, std::string& variance, std::string& autoregression) {
    Dialog dialog(labDialog, "");
    InputLine& varianceField =
        addField(dialog, 3, 5, "Дисперсия шума            :   "_cp866, 37, 45);
    // A minus can be typed although a negative variance is refused: -1 stays on the screen as
    // written and gets the message of varianceRefusal, where a dropped minus would quietly leave
    // 1.
    varianceField.setFilter(signedDecimal);
    varianceField.setCheck([](const std::string& text) { return varianceRefusal(text); });
    const bool autoregressive = kind == NoiseKind::Autoregressive;
    if (autoregressive) {
        InputLine& coefficient =
            addField(dialog, 5, 5, "Коэффициент авторегрессии :"_cp866, 37, 45);
        coefficient.setFilter(signedDecimal);
        coefficient.setCheck([](const std::string& text) { return autoregressionRefusal(text); });
    }
    addYesNo(dialog, " Нет "_cp866);
    dialog.setData({variance, autoregression});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return false;
    const std::vector<std::string> typed = dialog.data();
    variance = typed.at(0);
    // The second text exists only when its field was added. For the other kinds data() has one
    // entry and at(1) would throw; the caller's coefficient stays as it was.
    if (autoregressive) autoregression = typed.at(1);
    return true;
}

std::optional<ResultFileNames> ScreenDialogs::askResultFileNames(const ResultFileNames& presets) {
    Dialog dialog(Box{8, 5, 72, 16}, "     Имена файлов и путь"_cp866);
    // The visible field is 24 cells wide, from 35 to 59, while its text may have 128 characters or
    // more, so the length is passed apart from the columns.
    addField(dialog, 3, 2, "Файл графика перех. характ-ки"_cp866, 35, 59,
             nameLength(fieldLength, presets.computedGraph));
    addField(dialog, 5, 2, "Файл графика ошибок"_cp866, 35, 59,
             nameLength(fieldLength, presets.errorGraph));
    addButtons(dialog, "Выход"_cp866, tuiCommand::Cancel, false, " ~Д~а "_cp866, tuiCommand::Ok,
               true);
    dialog.setData({shownName(presets.computedGraph), shownName(presets.errorGraph)});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return std::nullopt;
    const std::vector<std::string> typed = dialog.data();
    // Here the structure and the fields run in the same order, unlike in askSeriesFileNames.
    return ResultFileNames{nameFrom(typed.at(0), presets.computedGraph),
                           nameFrom(typed.at(1), presets.errorGraph)};
}

std::optional<int> ScreenDialogs::askGraphCount() {
    Dialog dialog(labDialog, "");
    InputLine& count = addField(dialog, 3, 4, "Количество графиков(от 1 до 5): "_cp866, 37, 43);
    count.setRange(1, 5);
    // The filter keeps out 0 and 6 to 9, but 12 can still be typed from allowed digits, so the
    // range is needed as well.
    count.setFilter("12345");
    addButtons(dialog, " Нет "_cp866, tuiCommand::Cancel, false, " ~Д~а "_cp866, tuiCommand::Ok,
               true);
    dialog.setData({"4"});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return std::nullopt;
    return wholeNumber(dialog.data().at(0));
}

std::optional<PrintSettings> ScreenDialogs::askPrintSettings(const std::string& fileName) {
    Dialog dialog(Box{9, 4, 70, 19}, "Печать отчета"_cp866);
    dialog.add<StaticText>(Box{3, 1, 58, 2}, "Выберете параметры печати"_cp866);
    // The 55 is the width of the box, 58 - 3, and must change with it. The box is two rows high,
    // enough for the caption and a name of 79: 90 characters make 55 and 35.
    dialog.add<StaticText>(Box{3, 2, 58, 4}, fileNameRows(shownName(fileName), 55));
    wholeIn(addField(dialog, 4, 3, "Строк на листе"_cp866, 30, 37), 1, 100);
    wholeIn(addField(dialog, 6, 3, "Левое поле"_cp866, 30, 37), 0, 40);
    wholeIn(addField(dialog, 8, 3, "Нумерация страниц с"_cp866, 30, 37), 1, 1000);
    addButtons(dialog, "Печать"_cp866, tuiCommand::Ok, true, "Cancel", tuiCommand::Cancel, false);
    // The presets stand in the order of the fields: lines on a sheet, left margin, first page
    // number. PrintSettings below is filled by position in that same order.
    dialog.setData({"63", "0", "1"});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return std::nullopt;
    const std::vector<std::string> typed = dialog.data();
    return PrintSettings{wholeNumber(typed.at(0)), wholeNumber(typed.at(1)),
                         wholeNumber(typed.at(2))};
}

bool ScreenDialogs::askPrintSheet(int sheet) {
    Dialog dialog(labDialog, "Сообщение"_cp866);
    dialog.add<StaticText>(Box{2, 2, 53, 3},
                           "          Печать "_cp866 + std::to_string(sheet) + "-го листа"_cp866);
    dialog.add<StaticText>(Box{2, 4, 53, 5}, "       Вставьте лист в принтер"_cp866);
    // Printing is the second button and the default. With no field in the dialog addButtons gives
    // it the focus, so Enter goes on to the sheet.
    addButtons(dialog, "Cancel", tuiCommand::Cancel, false, "Печать"_cp866, tuiCommand::Ok, true);
    return application_.execDialog(dialog) == tuiCommand::Ok;
}

}  // namespace firno

namespace firno {

// The four strings are both presets and answers, in the order of the fields. They are written only
// after Ok, so a cancelled dialog keeps the former settings; noiseName is only shown.
bool ScreenDialogs::askMonteCarlo(const std::string& noiseName, std::string& variance,
                                  std::string& runs, std::string& seed, std::string& leastSquares) {
    Dialog dialog(Box{8, 4, 72, 19}, " Повторить M раз с шумом "_cp866);
    dialog.add<StaticText>(Box{3, 2, 62, 3}, "Шум: "_cp866 + noiseName);
    InputLine& varianceField = addField(dialog, 4, 3, "Дисперсия шума"_cp866, 42, 58);
    varianceField.setFilter(signedDecimal);
    varianceField.setCheck([](const std::string& text) { return varianceRefusal(text); });
    wholeIn(addField(dialog, 5, 3, "Число повторений M (1..1000)"_cp866, 42, 58), 1, 1000);
    // The seed has no range or check because an empty text is a valid answer, as its label says.
    // Ten digits allow 9999999999, which does not fit in 32 bits.
    addField(dialog, 6, 3, "Начальное число (пусто - от часов)"_cp866, 42, 58, 10)
        .setFilter(digits);
    // A whole number in 0..1 serves as a yes or no: 1 asks for least squares too, 0 does not.
    wholeIn(addField(dialog, 7, 3, "И методом наим. квадратов (1/0)"_cp866, 42, 58), 0, 1);
    addYesNo(dialog, " Нет "_cp866);
    dialog.setData({variance, runs, seed, leastSquares});
    if (application_.execDialog(dialog) != tuiCommand::Ok) return false;
    const std::vector<std::string> typed = dialog.data();
    variance = typed.at(0);
    runs = typed.at(1);
    seed = typed.at(2);
    leastSquares = typed.at(3);
    return true;
}

// Returns false once Esc was pressed, which tells the caller to stop. It does not wait for a key,
// so a long run is not held up by it.
bool ScreenDialogs::showProgress(int done, int total) {
    std::string text = "  Повторение "_cp866 + std::to_string(done) + " из "_cp866 +
                       std::to_string(total) + "    Esc - остановить"_cp866;
    // The text is filled with blanks to the full width, so that nothing of what stood on the row
    // before remains beside it.
    text.resize(platform::TextScreen::columns, ' ');
    application_.console().writeAt(1, platform::TextScreen::rows, text, 0x70);
    bool goOn = true;
    // Every waiting key is taken, even after an Esc, so none is left over for the next dialog.
    // Keys other than Esc, code 27, are dropped.
    while (application_.keyboard().keyPressed()) {
        if (application_.keyboard().readKeyEvent().is(27)) goOn = false;
    }
    return goOn;
}

}  // namespace firno
