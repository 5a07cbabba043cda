/*
 * Builds modal dialogs whose size and layout are computed from their contents, runs them through
 * the application and returns the resulting command. Both entry points centre a dialog, add its
 * views in coordinates relative to its frame, and share addButtonRow for the buttons. The dialog
 * is a local object that owns its views, so anything needed from them must be read before the
 * function returns.
 */
#include "platform/tui/message_box.h"

#include "platform/text/cp866_literal.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/commands.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/input_line.h"
#include "platform/tui/label.h"
#include "platform/tui/static_text.h"

#include <algorithm>
#include <vector>

namespace platform::tui {

namespace {

using namespace platform::literals;

constexpr int buttonWidth = 10;
constexpr int buttonGap = 2;

std::string titleOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::Error: return "Ошибка"_cp866;
        case MessageKind::Warning: return "Предупреждение"_cp866;
        case MessageKind::Information: return "Информация"_cp866;
        case MessageKind::Confirmation: return "Подтверждение"_cp866;
    }
    return {};
}

struct ButtonSpec {
    unsigned bit;
    std::string title;
    int command;
};

// The table fixes the order on screen, whatever the order of the bits: Yes | No | Cancel is 2 + 4
// + 8 = 14 and gives those three from left to right.
std::vector<ButtonSpec> chosenButtons(unsigned buttons) {
    const ButtonSpec all[] = {
        {Buttons::Yes, "~Д~а"_cp866, command::Yes},
        {Buttons::No, "~Н~ет"_cp866, command::No},
        {Buttons::Ok, "O~K~", command::Ok},
        {Buttons::Cancel, "Отмена"_cp866, command::Cancel},
    };
    std::vector<ButtonSpec> chosen;
    for (const ButtonSpec& button : all)
        if (buttons & button.bit) chosen.push_back(button);
    // A mask with no known bit still gets an OK button. The index relies on OK being third in the
    // table.
    if (chosen.empty()) chosen.push_back(all[2]);
    return chosen;
}

// A box of the size, in the middle of the rows between the menu bar and the status line.
Box centred(int width, int height) {
    const int left = (TextScreen::columns - width) / 2;
    // Row 0 is left to the menu bar and the last row to the status line. For 25 rows and a height
    // of 7, top is 1 + 16 / 2 = 9.
    const int top = 1 + (TextScreen::rows - 2 - height) / 2;
    return Box{left, top, left + width, top + height};
}

void addButtonRow(Dialog& dialog, const std::vector<ButtonSpec>& buttons, int width, int row,
                  int defaultCommand = 0) {
    const int count = int(buttons.size());
    const int span = count * buttonWidth + (count - 1) * buttonGap;
    // Three buttons span 3 * 10 + 2 * 2 = 34 cells; in a width of 40 they start at columns 3, 15
    // and 27.
    int column = (width - span) / 2;
    const bool defaultShown = std::any_of(buttons.begin(), buttons.end(), [&](const auto& button) {
        return button.command == defaultCommand;
    });
    for (const ButtonSpec& button : buttons) {
        // When no button has the default command the first one becomes the default. The address
        // comparison works because the loop takes the elements by reference.
        const bool isDefault =
            defaultShown ? button.command == defaultCommand : &button == &buttons.front();
        Button& added = dialog.add<Button>(Box{column, row, column + buttonWidth, row + 2},
                                           button.title, button.command, isDefault);
        // In a box of buttons only, Enter presses the focused one.
        if (isDefault && defaultShown) dialog.focus(added);
        column += buttonWidth + buttonGap;
    }
}

}  // namespace

int messageBox(Application& application, const std::string& text, MessageKind kind,
               unsigned buttons, int defaultCommand) {
    const std::vector<ButtonSpec> chosen = chosenButtons(buttons);
    int longest = 0;
    // 70 is the widest text area possible: the largest box, 76, less the 6 cells of margin.
    for (const std::string& line : wrapText(text, 70))
        longest = std::max(longest, int(line.size()));
    const int buttonSpan = int(chosen.size()) * (buttonWidth + buttonGap);
    // A longest line of 50 gives a width of 56; short texts still get 40. Four buttons need 4 * 12
    // + 6 = 54.
    const int width = std::clamp(std::max(longest, buttonSpan) + 6, 40, 76);
    const int lines = std::max(1, int(wrapText(text, width - 6).size()));
    // For one line the height is 7: text in row 2, a blank row, then buttons in rows 4 and 5.
    const int height = lines + 6;
    Dialog dialog(centred(width, height), titleOf(kind));
    dialog.add<StaticText>(Box{3, 2, width - 3, 2 + lines}, text);
    addButtonRow(dialog, chosen, width, height - 3, defaultCommand);
    return application.execDialog(dialog);
}

int inputBox(Application& application, const std::string& title, const std::string& label,
             std::string& text, int maxLength) {
    constexpr int width = 60;
    constexpr int height = 8;
    Dialog dialog(centred(width, height), title);
    // Half the box is the most a label may take. A hot text width of 10 gives 12, so the label
    // covers columns 2 to 14 and the input starts at 15.
    const int labelWidth = std::min(hotTextWidth(label) + 2, width / 2);
    InputLine& input = dialog.add<InputLine>(Box::row(2, 3 + labelWidth, width - 3), maxLength);
    input.setText(text);
    dialog.add<Label>(Box::row(2, 2, 3 + labelWidth), label, input);
    dialog.focus(input);
    // No default command is passed, so OK becomes the default while the focus stays on the input
    // line.
    addButtonRow(dialog, chosenButtons(Buttons::Ok | Buttons::Cancel), width, 5);
    const int result = application.execDialog(dialog);
    // After Cancel the caller's text keeps its preset value.
    if (result != command::Cancel) text = input.text();
    return result;
}

}  // namespace platform::tui
