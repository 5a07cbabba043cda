// A small program that uses every widget of the text-mode framework, to try them by hand and to
// look at them: ./build/tests/tui_demo, or with --keys FILE --shots DIR.

#include "platform/host/program.h"
#include "platform/text/cp866_literal.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/commands.h"
#include "platform/tui/editor_window.h"
#include "platform/tui/file_dialog.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/input_line.h"
#include "platform/tui/label.h"
#include "platform/tui/message_box.h"
#include "platform/tui/static_text.h"

#include <map>

namespace {

using namespace platform::literals;
using namespace platform::tui;

// The numbers link the menu items to the handler in demo(). ShowError and those after it count on
// from 101, so one put in between shifts the rest. They share one number space with the
// framework's own command values and must not collide with them.
enum DemoCommand {
    EditFile = 98,
    OpenFile = 99,
    EnterSeries = 100,
    ShowError,
    ShowWarning,
    ShowInformation,
    AskQuestion,
    AskName,
    NeverEnabled,
    ToggleDisabled,
};

// Status line hints by help context. The keys are the context numbers given to the menu items and
// to the count field, so both sides must be changed together. The map is built on the first call
// and then kept.
const std::map<int, std::string>& hints() {
    static const std::map<int, std::string> texts = {
        {1, "Окна сообщений всех видов"_cp866}, {2, "Диалог с полями, меткой и кнопками"_cp866},
        {3, "Сообщение об ошибке"_cp866},       {4, "Эта команда всегда недоступна"_cp866},
        {5, "Выход из программы"_cp866},        {6, "Число от 0 до 100"_cp866},
        {7, "Редактор текстов"_cp866},          {8, "Правка текста в окне редактора"_cp866},
    };
    return texts;
}

// The values stay text, just as the input lines edit them. They start as defaults and then keep
// what was last accepted.
struct Series {
    std::string count = "30";
    std::string interval = "1.5";
};

void enterSeries(Application& application, Series& series) {
    Dialog dialog(Box{12, 6, 67, 17}, "Ряд"_cp866);
    // The input line is added before its label, because the label needs a reference to the field
    // it belongs to.
    InputLine& count = dialog.add<InputLine>(Box::row(3, 37, 45), 128);
    // The range is checked when the field is left, as the text in the dialog tells the user.
    count.setRange(0, 100);
    count.helpContext = 6;
    dialog.add<Label>(Box::row(3, 2, 36), "~Ч~исло ординат (считая с 0)"_cp866, count);
    InputLine& interval = dialog.add<InputLine>(Box::row(5, 37, 45), 128);
    // Only the characters are filtered here; a text such as "1.2.3" is made of allowed ones.
    interval.setFilter("0123456789.");
    dialog.add<Label>(Box::row(5, 2, 36), "~И~нтервал дискретности"_cp866, interval);
    dialog.add<StaticText>(Box{3, 7, 52, 8}, "Поля проверяются при выходе из них."_cp866);
    dialog.add<Button>(Box{14, 8, 24, 10}, " ~Д~а "_cp866, command::Ok, true);
    dialog.add<Button>(Box{30, 8, 40, 10}, "Нет"_cp866, command::Cancel);
    // The values go in and come out in the order the input lines were added, count first. Labels,
    // text and buttons take no place in the list, but another input line between the two would
    // shift the indexes below.
    dialog.setData({series.count, series.interval});
    // Edits live in the dialog until it ends with Ok, so any other ending leaves the series as it
    // was.
    if (application.execDialog(dialog) != command::Ok) return;
    const std::vector<std::string> texts = dialog.data();
    series.count = texts[0];
    series.interval = texts[1];
    // The plain literal in the middle is ASCII, which is the same in CP866, so it needs no suffix.
    messageBox(application, "N = "_cp866 + series.count + ", dt = " + series.interval,
               MessageKind::Information, Buttons::Ok);
}

// Sets up the menu, the status line, the disabled commands and the handler, then hands control to
// run(). From there on the work is done in the handler, called with the number of the chosen
// command.
int demo(platform::Pc& pc, const std::vector<std::string>&) {
    Application application(pc);
    // The tildes mark an item's hot letter, and the number after the command is its help context.
    // Key and key text are separate arguments, so they must be kept in step by hand; the editing
    // items pass an empty key and only name their chord.
    application.setMenuBar({
        submenu("~Ф~айл"_cp866, 7,
                {
                    item("~Р~едактор..."_cp866, EditFile, 7, functionKey(9), "F9"),
                    item("~С~охранить"_cp866, command::Save, 7, functionKey(2), "F2"),
                    item("Сохранить ~к~ак..."_cp866, command::SaveAs, 7),
                    separator(),
                    item("~З~акрыть"_cp866, command::Close, 7, altFunctionKey(3), "Alt-F3"),
                }),
        submenu("~П~равка"_cp866, 8,
                {
                    item("~О~тменить"_cp866, command::Undo, 8, {}, "Ctrl-U"),
                    separator(),
                    item("~В~ырезать"_cp866, command::Cut, 8, {}, "Shift-Del"),
                    item("~К~опировать"_cp866, command::Copy, 8, {}, "Ctrl-Ins"),
                    item("В~с~тавить"_cp866, command::Paste, 8, {}, "Shift-Ins"),
                    item("~У~далить"_cp866, command::Clear, 8, {}, "Ctrl-Del"),
                    separator(),
                    item("~Н~айти..."_cp866, command::Find, 8, {}, "Ctrl-Q F"),
                    item("~З~аменить..."_cp866, command::Replace, 8, {}, "Ctrl-Q A"),
                    item("~И~скать снова"_cp866, command::SearchAgain, 8, {}, "Ctrl-L"),
                }),
        submenu("~Д~иалоги"_cp866, 2,
                {
                    item("~О~ткрыть..."_cp866, OpenFile, 2, functionKey(8), "F8"),
                    item("~Р~яд..."_cp866, EnterSeries, 2, functionKey(3), "F3"),
                    item("~И~мя..."_cp866, AskName, 2, functionKey(4), "F4"),
                    separator(),
                    item("~Н~едоступно"_cp866, NeverEnabled, 4, functionKey(7), "F7"),
                    item("~П~ереключить F7"_cp866, ToggleDisabled, 4),
                }),
        submenu("~С~ообщения"_cp866, 1,
                {
                    item("~О~шибка"_cp866, ShowError, 3),
                    submenu("~Д~ругие"_cp866, 1,
                            {
                                item("~П~редупреждение"_cp866, ShowWarning, 1),
                                item("~И~нформация"_cp866, ShowInformation, 1),
                                item("~В~опрос"_cp866, AskQuestion, 1),
                            }),
                }),
        item("~В~ыход"_cp866, command::Quit, 5, altKey('X'), "Alt-X"),
    });
    application.setStatusLine(StatusLine({{"~F10~ Меню"_cp866, functionKey(10), command::Menu},
                                          {"~Alt-X~ Выход"_cp866, altKey('X'), command::Quit}},
                                         [](int context) {
                                             const auto hint = hints().find(context);
                                             // A context without a hint gives an empty text. The
                                             // lookup uses find because the map is const and has
                                             // no operator[].
                                             return hint == hints().end() ? std::string()
                                                                          : hint->second;
                                         }));
    // Done before run(), so the item starts out disabled until ToggleDisabled changes it.
    application.disableCommands({NeverEnabled});
    // The handler holds these by reference, so they must live until run() returns. Being outside
    // the handler, they keep their values from one dialog to the next.
    Series series;
    std::string name = "Model.grf";
    application.onCommand([&](int command) {
        switch (command) {
            case EnterSeries: return enterSeries(application, series);
            case EditFile:
                // An empty result means no file was chosen, and then nothing is opened.
                if (const auto file =
                        openFileDialog(application, "*.txt", "Open file", "~N~ame", 100))
                    openEditorWindow(application, file->path);
                return;
            case OpenFile:
                // Shows the text of the choice, where the editor above opens its path.
                if (const auto file =
                        openFileDialog(application, "*.*", "Open file", "~N~ame", 100))
                    messageBox(application, "Выбран файл "_cp866 + file->text,
                               MessageKind::Information, Buttons::Ok);
                return;
            case AskName:
                if (inputBox(application, "Запись в файл"_cp866, "Имя файла и полный путь"_cp866,
                             name, 50) == command::Ok)
                    messageBox(application, "Имя: "_cp866 + name, MessageKind::Information,
                               Buttons::Ok);
                return;
            case ShowError:
                messageBox(application, "Данные для записи не подготовлены."_cp866,
                           MessageKind::Error, Buttons::Ok);
                return;
            case ShowWarning:
                // The text carries its own layout: \r parts the lines and the leading blanks place
                // them.
                messageBox(
                    application,
                    "     Переходная характеристика \r  не может быть аппроксимированна  \r    моделью инерционного звена\r           2-го порядка"_cp866,
                    MessageKind::Warning, Buttons::Ok);
                return;
            case ShowInformation:
                messageBox(application, "После просмотра графика нажмите Enter"_cp866,
                           MessageKind::Information, Buttons::Ok);
                return;
            case AskQuestion:
                // The answer is not used; the box is only there to be seen with its three buttons.
                messageBox(application, "Сохранить изменения?"_cp866, MessageKind::Confirmation,
                           Buttons::Yes | Buttons::No | Buttons::Cancel);
                return;
            case ToggleDisabled:
                // The application's own command set is asked for the state, so no second flag can
                // fall out of step with it.
                if (application.commands().enabled(NeverEnabled))
                    application.disableCommands({NeverEnabled});
                else
                    application.enableCommands({NeverEnabled});
                return;
            // Reached once ToggleDisabled has enabled the command, which shows that F7 then works.
            case NeverEnabled:
                messageBox(application, "F7 выбрана."_cp866, MessageKind::Information, Buttons::Ok);
                return;
            // Commands without a case here, such as those of the editor, are left alone.
            default: return;
        }
    });
    application.run();
    return 0;
}

}  // namespace

// runProgram supplies the Pc that demo draws on and reads keys from.
int main(int argc, char** argv) { return platform::runProgram(argc, argv, demo); }
