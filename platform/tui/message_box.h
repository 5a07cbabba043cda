#pragma once
// Message boxes and the input box: small dialogs in the middle of the screen.
//
//     messageBox(application, "Данные для записи не подготовлены.", MessageKind::Error,
//                Buttons::Ok);
//     if (messageBox(application, "Сохранить изменения?", MessageKind::Confirmation,
//                    Buttons::Yes | Buttons::No | Buttons::Cancel) == command::Yes) ...
//     std::string name = programDirectoryText() + "Model.grf";
//     if (inputBox(application, "Запись в файл", "Имя файла и полный путь", name, 50) ==
//         command::Ok) ...

#include <string>

namespace platform::tui {

class Application;

enum class MessageKind { Error, Warning, Information, Confirmation };

// The buttons of a message box, as bits.
namespace Buttons {
inline constexpr unsigned Ok = 1, Yes = 2, No = 4, Cancel = 8;
}  // namespace Buttons

// Shows the text (CP866; lines break at CR or LF and at blanks) under the kind's title; the
// command of the button pressed (command::Cancel for Esc). Enter presses the first button, or
// the one whose command is `defaultCommand` (command::No where "Да" would lose something).
int messageBox(Application& application, const std::string& text, MessageKind kind,
               unsigned buttons, int defaultCommand = 0);

// One input line under a label; the text is the preset and, after OK, what was typed.
int inputBox(Application& application, const std::string& title, const std::string& label,
             std::string& text, int maxLength);

}  // namespace platform::tui
