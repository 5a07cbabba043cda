#include "platform/tui/editor_window.h"

#include "platform/text/cp866_literal.h"
#include "platform/text/whole_file.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/check_box.h"
#include "platform/tui/colours.h"
#include "platform/tui/commands.h"
#include "platform/tui/file_dialog.h"
#include "platform/tui/folder_listing.h"
#include "platform/tui/hot_text.h"
#include "platform/tui/input_line.h"
#include "platform/tui/label.h"
#include "platform/tui/message_box.h"

#include <algorithm>

namespace platform::tui {

namespace {

using namespace platform::literals;

constexpr int wheelLines = 3;
constexpr int tabStop = 8;
constexpr int saveAsHistory = 101;  // the names given to Save as, kept for the run

// The screen column (from 0) where the byte at `column` of the line is shown: a tab reaches to
// the next multiple of 8.
int shownColumn(const std::string& line, int column) {
    // In "a\tb" the "b" is byte 2: "a" brings the count to 1 and the tab to (1 / 8 + 1) * 8 = 8.
    // Places past the end of the line count one column each.
    int shown = 0;
    for (int i = 0; i < column && i < int(line.size()); ++i)
        shown = line[std::size_t(i)] == '\t' ? (shown / tabStop + 1) * tabStop : shown + 1;
    return shown + std::max(0, column - int(line.size()));
}

// The byte of the line shown at the screen column (the byte after the line past its end).
int byteAtShown(const std::string& line, int shown) {
    // The reverse of shownColumn: a cell inside a tab belongs to the tab's byte. In "a\tb" screen
    // column 5 gives byte 1, as the tab reaches from column 1 up to 8.
    int column = 0;
    for (int i = 0; i < int(line.size()); ++i) {
        const int next =
            line[std::size_t(i)] == '\t' ? (column / tabStop + 1) * tabStop : column + 1;
        if (shown < next) return i;
        column = next;
    }
    return int(line.size());
}
constexpr int searchLength = 80;

}  // namespace

EditorWindow::EditorWindow(CellRect bounds, std::filesystem::path file, TextBuffer text)
    : Window(bounds, pathText(file)),
      file_(std::move(file)),
      text_(std::move(text)),
      onDisk_(text_.toBytes()) {}

// --- Changes --------------------------------------------------------------------------------

void EditorWindow::replace(TextPosition from, TextPosition to, std::string_view inserted,
                           bool typing) {
    if (to < from) std::swap(from, to);
    Change* last = undone_.empty() ? nullptr : &undone_.back();
    const bool continues =
        typing && last && last->typing && last->removed.empty() && inserted.size() == 1 &&
        from == to && inserted != "\n" &&
        from == TextPosition{last->from.line, last->from.column + int(last->inserted.size())} &&
        last->inserted.find('\n') == std::string::npos;
    std::string removed = text_.erase(from, to);
    const TextPosition end = text_.insert(from, inserted);
    if (continues) {
        last->inserted += inserted;
    } else {
        undone_.push_back(Change{from, std::move(removed), std::string(inserted), typing});
        if (undone_.size() > undoSteps) undone_.erase(undone_.begin());
    }
    redone_.clear();  // a new change ends what could be redone
    modified_ = true;
    cursor_ = anchor_ = end;
    scrollToCursor();
}

void EditorWindow::deleteSelection() {
    if (hasSelection()) replace(selectionStart(), selectionEnd(), "", false);
}

void EditorWindow::type(char character) {
    if (hasSelection()) deleteSelection();
    // When overwriting, the character under the cursor is replaced, but at the end of the line the
    // range stays empty, so the line break is kept and the line grows.
    TextPosition to = cursor_;
    if (overwrite_ && to.column < int(text_.line(to.line).size())) ++to.column;
    replace(cursor_, to, std::string_view(&character, 1), true);
}

// Puts `wanted` where `present` stands at `from`; the cursor after it, the anchor before it.
void EditorWindow::exchange(TextPosition from, const std::string& present,
                            const std::string& wanted) {
    // The end of what is there, counted over its lines.
    TextPosition end = from;
    for (const char character : present) {
        if (character == '\n') {
            ++end.line;
            end.column = 0;
        } else {
            ++end.column;
        }
    }
    text_.erase(from, end);
    const TextPosition restored = text_.insert(from, wanted);
    modified_ = true;
    anchor_ = from;
    cursor_ = restored;
    scrollToCursor();
}

void EditorWindow::undo() {
    if (undone_.empty()) return;
    Change change = std::move(undone_.back());
    undone_.pop_back();
    exchange(change.from, change.inserted, change.removed);
    change.typing = false;  // a redone change is not typed on
    redone_.push_back(std::move(change));
}

void EditorWindow::redo() {
    if (redone_.empty()) return;
    Change change = std::move(redone_.back());
    redone_.pop_back();
    exchange(change.from, change.removed, change.inserted);
    undone_.push_back(std::move(change));
}

// --- Moving -----------------------------------------------------------------------------------

void EditorWindow::moveCursor(TextPosition to, bool extend) {
    // The clamp lets callers pass places outside the text, as moveKey does for Up on the first
    // line; keeping anchor_ when extending is what makes the selection follow the cursor.
    cursor_ = text_.clamp(to);
    if (!extend) anchor_ = cursor_;
    scrollToCursor();
}

void EditorWindow::scrollToCursor() {
    if (cursor_.line < top_) top_ = cursor_.line;
    if (cursor_.line >= top_ + pageRows()) top_ = cursor_.line - pageRows() + 1;
    const int shown = shownColumn(text_.line(cursor_.line), cursor_.column);
    if (shown < left_) left_ = shown;
    if (shown >= left_ + pageColumns()) left_ = shown - pageColumns() + 1;
}

void EditorWindow::scrollBy(int lines) {
    // The cursor stays where it is and may leave the view; cursor() then reports none. The inner
    // max keeps the upper limit at 0 for a text shorter than the page, as clamp needs.
    top_ = std::clamp(top_ + lines, 0, std::max(0, text_.lineCount() - pageRows()));
}

bool EditorWindow::moveKey(const KeyEvent& key) {
    if (!key.extended()) return false;
    const bool extend = (key.shift & shift::Shift) != 0;
    TextPosition to = cursor_;
    const std::string& line = text_.line(cursor_.line);
    switch (key.scan) {
        case scan::Left:
            if (to.column > 0)
                --to.column;
            else if (to.line > 0)
                to = {to.line - 1, int(text_.line(to.line - 1).size())};
            break;
        case scan::Right:
            if (to.column < int(line.size()))
                ++to.column;
            else if (to.line + 1 < text_.lineCount())
                to = {to.line + 1, 0};
            break;
        case scan::Up: --to.line; break;
        case scan::Down: ++to.line; break;
        case scan::Home: to.column = 0; break;
        case scan::End: to.column = int(line.size()); break;
        // The view is scrolled a page as well as the cursor, so the cursor keeps its row on the
        // screen; near the ends of the text the limits of scrollBy and moveCursor take over.
        case scan::PgUp:
            to.line -= pageRows();
            scrollBy(-pageRows());
            break;
        case scan::PgDn:
            to.line += pageRows();
            scrollBy(pageRows());
            break;
        case scan::CtrlHome:
        case scan::CtrlPgUp: to = {0, 0}; break;
        case scan::CtrlEnd:
        case scan::CtrlPgDn: to = text_.end(); break;
        // Back over what is not a word, then over the word to its start: in "foo bar" from column
        // 7 to 4, then from 4 to 0. It stops at the start of the line.
        case scan::CtrlLeft:
            while (to.column > 0 && !isWordCharacter(line[std::size_t(to.column - 1)])) --to.column;
            while (to.column > 0 && isWordCharacter(line[std::size_t(to.column - 1)])) --to.column;
            break;
        case scan::CtrlRight:
            while (to.column < int(line.size()) && isWordCharacter(line[std::size_t(to.column)]))
                ++to.column;
            while (to.column < int(line.size()) && !isWordCharacter(line[std::size_t(to.column)]))
                ++to.column;
            break;
        default: return false;
    }
    moveCursor(to, extend);
    return true;
}

// Keys that change the text or act on it; the commands go through the application, so a
// disabled one does nothing.
bool EditorWindow::editKey(const KeyEvent& key, Application& application) {
    if (awaitingQuickKey_) {
        awaitingQuickKey_ = false;
        const char letter = upperCase(static_cast<char>(key.code >= 32 ? key.code : key.code + 64));
        if (letter == 'F') application.perform(command::Find);
        if (letter == 'A') application.perform(command::Replace);
        return true;
    }
    const bool shifted = (key.shift & shift::Shift) != 0;
    if (key.extended()) {
        switch (key.scan) {
            case scan::Del:
                if (shifted)
                    application.perform(command::Cut);
                else if (hasSelection())
                    deleteSelection();
                else {
                    TextPosition next = cursor_;
                    if (next.column < int(text_.line(next.line).size()))
                        ++next.column;
                    else if (next.line + 1 < text_.lineCount())
                        next = {next.line + 1, 0};
                    replace(cursor_, next, "", false);
                }
                return true;
            case scan::Ins:
                if (shifted)
                    application.perform(command::Paste);
                else
                    overwrite_ = !overwrite_;
                return true;
            case scan::CtrlIns: application.perform(command::Copy); return true;
            case scan::CtrlDel: application.perform(command::Clear); return true;
            case scan::F2: application.perform(command::Save); return true;
            default: return false;
        }
    }
    switch (key.code) {
        case keys::Backspace:
            if (hasSelection())
                deleteSelection();
            else if (cursor_ != TextPosition{}) {
                TextPosition before = cursor_;
                if (before.column > 0)
                    --before.column;
                else
                    before = {before.line - 1, int(text_.line(before.line - 1).size())};
                replace(before, cursor_, "", false);
            }
            return true;
        case keys::Enter:
            if (hasSelection()) deleteSelection();
            replace(cursor_, cursor_, "\n", false);
            return true;
        case keys::Tab: type(' '); return true;
        case keys::CtrlQ: awaitingQuickKey_ = true; return true;
        case keys::CtrlL: application.perform(command::SearchAgain); return true;
        case keys::CtrlU:
        case keys::CtrlZ: application.perform(command::Undo); return true;
        case keys::CtrlS: application.perform(command::Save); return true;
        case keys::CtrlF: application.perform(command::Find); return true;
        case keys::CtrlY:
            // Right after an undo, Ctrl-Y redoes; otherwise it deletes the line, as it always
            // has.
            if (!redone_.empty()) {
                application.perform(command::Redo);
                return true;
            }
            replace({cursor_.line, 0},
                    cursor_.line + 1 < text_.lineCount()
                        ? TextPosition{cursor_.line + 1, 0}
                        : TextPosition{cursor_.line, int(text_.line(cursor_.line).size())},
                    "", false);
            return true;
        default: break;
    }
    if (key.code >= 32 && (key.shift & (shift::Ctrl | shift::Alt)) == 0) {
        type(static_cast<char>(key.code));
        return true;
    }
    return false;
}

// --- The mouse ----------------------------------------------------------------------------------

TextPosition EditorWindow::positionAt(int column, int row) const {
    const CellRect inside = interior();
    // With left_ 10 and the interior starting at column 2, a pointer at column 5 is at screen
    // column 13 of the line. Rows below the last line count as the last line.
    const int line = std::clamp(top_ + row - inside.top, 0, text_.lineCount() - 1);
    return text_.clamp(
        TextPosition{line, byteAtShown(text_.line(line), left_ + column - inside.left)});
}

// --- Scroll bars -------------------------------------------------------------------------------
// The vertical thumb stands for the top line, the horizontal one for the first column shown.

int EditorWindow::verticalSpan() const { return interior().height() - 3; }

int EditorWindow::lastTop() const { return std::max(0, text_.lineCount() - pageRows()); }

int EditorWindow::verticalThumbRow() const {
    // The thumb moves between the two arrows: an interior of 22 rows leaves 20, so its place runs
    // from 0 to 19. With lastTop() 78 and top_ 39 it is 39 * 19 / 78 = 9. A text that fits the
    // page gives lastTop() 0, which must not become the divisor.
    const int place = lastTop() == 0 ? 0 : top_ * verticalSpan() / lastTop();
    return interior().top + 1 + std::clamp(place, 0, verticalSpan());
}

EditorWindow::HorizontalBar EditorWindow::horizontalBar() const {
    int longest = 0;
    for (int line = 0; line < text_.lineCount(); ++line)
        longest = std::max(longest, int(text_.line(line).size()));
    // The columns before the bar are kept for the change mark and the cursor's place: the 10 from
    // offset 3 hold " 9999:999 ". A window from column 1 to 80 gets a bar from 14 to 78 and a span
    // of 62.
    const int left = bounds().left + 13, right = bounds().right - 2;
    return HorizontalBar{left, right, right - left - 2, std::max(1, longest - pageColumns() + 1)};
}

int EditorWindow::horizontalThumbColumn() const {
    const HorizontalBar bar = horizontalBar();
    return bar.left + 1 + std::clamp(left_ * bar.span / bar.room, 0, bar.span);
}

// Rounded up, so that the thumb stands under the pointer.
void EditorWindow::dragThumb(const MouseEvent& pointer) {
    // A span of 0 leaves nothing to drag over and would divide by zero.
    if (scrollDrag_ == ScrollDrag::Vertical && verticalSpan() > 0) {
        const int place = std::clamp(pointer.row - interior().top - 1, 0, verticalSpan());
        // For place 9, lastTop() 78 and span 19 this is (702 + 18) / 19 = 37, and verticalThumbRow
        // turns 37 back into 703 / 78 = 9. Rounded down, 36 would give 684 / 78 = 8, and the thumb
        // would lag a row behind.
        top_ = (place * lastTop() + verticalSpan() - 1) / verticalSpan();
    }
    const HorizontalBar bar = horizontalBar();
    if (scrollDrag_ == ScrollDrag::Horizontal && bar.span > 0) {
        const int place = std::clamp(pointer.column - bar.left - 1, 0, bar.span);
        left_ = (place * bar.room + bar.span - 1) / bar.span;
    }
}

bool EditorWindow::handleScrollBars(const MouseEvent& pointer) {
    const CellRect& box = bounds();
    const CellRect inside = interior();
    if (pointer.column == box.right && pointer.row >= inside.top && pointer.row <= inside.bottom) {
        const int thumb = verticalThumbRow();
        if (pointer.row == inside.top)
            scrollBy(-1);
        else if (pointer.row == inside.bottom)
            scrollBy(1);
        else if (pointer.row == thumb)
            scrollDrag_ = ScrollDrag::Vertical;
        else
            scrollBy(pointer.row < thumb ? -pageRows() : pageRows());
        return true;
    }
    const HorizontalBar bar = horizontalBar();
    // The same least width as in drawScrollBars, so a bar too narrow to be drawn takes no press.
    if (pointer.row == box.bottom && pointer.column >= bar.left && pointer.column <= bar.right &&
        bar.right - bar.left >= 3) {
        const int thumb = horizontalThumbColumn();
        if (pointer.column == thumb) {
            scrollDrag_ = ScrollDrag::Horizontal;
        } else {
            const int step = pointer.column < thumb ? -1 : 1;
            left_ = std::max(0, left_ + step * (pageColumns() / 2));
        }
        return true;
    }
    return false;
}

void EditorWindow::handleMouse(const MouseEvent& pointer) {
    const CellRect inside = interior();
    const bool within = pointer.column >= inside.left && pointer.column <= inside.right &&
                        pointer.row >= inside.top && pointer.row <= inside.bottom;
    switch (pointer.kind) {
        case MouseEvent::Kind::Wheel: scrollBy(pointer.wheelSteps * wheelLines); return;
        case MouseEvent::Kind::Down:
            if (!within) {
                handleScrollBars(pointer);
                return;
            }
            moveCursor(positionAt(pointer.column, pointer.row), false);
            selectingWithMouse_ = true;
            return;
        case MouseEvent::Kind::Move:
            if (scrollDrag_ != ScrollDrag::None) dragThumb(pointer);
            if (selectingWithMouse_) {
                // A pointer dragged above or below the text scrolls one line for each move event;
                // the place is then held to the edge row, so the selection follows the scrolling.
                if (pointer.row < inside.top) scrollBy(-1);
                if (pointer.row > inside.bottom) scrollBy(1);
                const int row = std::clamp(pointer.row, inside.top, inside.bottom);
                const int column = std::clamp(pointer.column, inside.left, inside.right);
                cursor_ = positionAt(column, row);
            }
            return;
        case MouseEvent::Kind::Up:
            selectingWithMouse_ = false;
            scrollDrag_ = ScrollDrag::None;
            return;
    }
}

void EditorWindow::handleInterior(Event& event, Application& application) {
    if (event.isMouse()) {
        handleMouse(event.mouse);
        return event.clear();
    }
    if (!event.isKey()) return;
    // While the second key of Ctrl+Q is awaited, movement keys are not looked at, so an arrow ends
    // the wait and does not move the cursor.
    if (!awaitingQuickKey_ && moveKey(event.key)) return event.clear();
    if (editKey(event.key, application)) event.clear();
}

// --- Commands ---------------------------------------------------------------------------------

void EditorWindow::updateCommands(CommandSet& commands) const {
    const auto set = [&](int command, bool on) {
        on ? commands.enable(command) : commands.disable(command);
    };
    set(command::Cut, hasSelection());
    set(command::Copy, hasSelection());
    set(command::Clear, hasSelection());
    set(command::Undo, !undone_.empty());
    set(command::Redo, !redone_.empty());
    set(command::Paste, true);
    for (const int command : {command::Save, command::SaveAs, command::Find, command::Replace})
        commands.enable(command);
    set(command::SearchAgain, !findText_.empty());
}

void EditorWindow::activated(Application& application) { updateCommands(application.commands()); }

void EditorWindow::deactivated(Application& application) {
    // Must run before the next editor's activated(), which enables what that window can do; in the
    // other order its commands would be left disabled.
    application.commands().disable(editingCommands);
}

bool EditorWindow::handleCommand(int command, Application& application) {
    switch (command) {
        case command::Cut: cut(application); return true;
        case command::Copy: copy(application); return true;
        case command::Paste: paste(application); return true;
        case command::Clear: deleteSelection(); return true;
        case command::Undo: undo(); return true;
        case command::Redo: redo(); return true;
        case command::Find: findDialog(application, false); return true;
        case command::Replace: findDialog(application, true); return true;
        case command::SearchAgain: searchAgain(application); return true;
        case command::Save: save(application); return true;
        case command::SaveAs: saveAs(application); return true;
        default: return false;
    }
}

void EditorWindow::copy(Application& application) {
    if (hasSelection()) application.clipboard().set(text_.text(selectionStart(), selectionEnd()));
}

void EditorWindow::cut(Application& application) {
    copy(application);
    deleteSelection();
}

void EditorWindow::paste(Application& application) {
    const std::string pasted = application.clipboard().text();
    if (pasted.empty()) return;
    // The selection is replaced in a single change, so one undo() brings it back; without one, the
    // empty range at the cursor makes it an insertion.
    const TextPosition from = hasSelection() ? selectionStart() : cursor_;
    const TextPosition to = hasSelection() ? selectionEnd() : cursor_;
    replace(from, to, pasted, false);
}

// --- Find and replace --------------------------------------------------------------------------

void EditorWindow::findDialog(Application& application, bool replacing) {
    const int height = replacing ? 16 : 12;
    Dialog dialog(Box{17, 4, 63, 4 + height},
                  replacing ? std::string("Замена"_cp866) : std::string("Поиск"_cp866));
    InputLine& what = dialog.add<InputLine>(Box::row(3, 3, 43), searchLength);
    dialog.add<Label>(Box::row(2, 2, 43), "~Т~екст для поиска"_cp866, what);
    // A selection within one line is offered as the text to find; otherwise the last one searched
    // for is.
    what.setText(hasSelection() && selectionStart().line == selectionEnd().line
                     ? text_.text(selectionStart(), selectionEnd())
                     : findText_);
    InputLine* with = nullptr;
    int row = 5;
    if (replacing) {
        with = &dialog.add<InputLine>(Box::row(6, 3, 43), searchLength);
        dialog.add<Label>(Box::row(5, 2, 43), "~Н~овый текст"_cp866, *with);
        with->setText(replaceText_);
        row = 8;
    }
    CheckBox& caseSensitive = dialog.add<CheckBox>(
        Box::row(row, 3, 43), "~Р~азличать регистр"_cp866, findOptions_.caseSensitive);
    CheckBox& wholeWords = dialog.add<CheckBox>(Box::row(row + 1, 3, 43), "~Ц~елые слова"_cp866,
                                                findOptions_.wholeWords);
    CheckBox* prompt = nullptr;
    CheckBox* all = nullptr;
    if (replacing) {
        prompt = &dialog.add<CheckBox>(Box::row(row + 2, 3, 43), "~З~апрос при замене"_cp866,
                                       promptOnReplace_);
        // This box starts off each time, so replacing everything has to be asked for anew, while
        // the other boxes show what was chosen last.
        all = &dialog.add<CheckBox>(Box::row(row + 3, 3, 43), "Заменить ~в~се"_cp866, false);
    }
    const int buttons = height - 3;
    dialog.add<Button>(Box{10, buttons, 20, buttons + 2}, "O~K~", command::Ok, true);
    dialog.add<Button>(Box{26, buttons, 36, buttons + 2}, "Отмена"_cp866, command::Cancel);
    dialog.focus(what);
    if (application.execDialog(dialog) != command::Ok) return;
    findText_ = what.text();
    findOptions_ = FindOptions{caseSensitive.checked(), wholeWords.checked()};
    // Kept for searchAgain, which repeats a replacement or a plain search according to the last
    // dialog.
    replacing_ = replacing;
    if (replacing) {
        replaceText_ = with->text();
        promptOnReplace_ = prompt->checked();
        replaceAll_ = all->checked();
    }
    searchAgain(application);
}

// Asks, where asked to, and replaces; false when the user stops.
bool EditorWindow::replaceFound(Application& application,
                                std::pair<TextPosition, TextPosition> found) {
    anchor_ = found.first;
    cursor_ = found.second;
    scrollToCursor();
    if (promptOnReplace_) {
        const int answer =
            messageBox(application, "Заменить этот текст?"_cp866, MessageKind::Confirmation,
                       Buttons::Yes | Buttons::No | Buttons::Cancel);
        if (answer == command::Cancel) return false;
        // The cursor stands at the end of the text found, so searchAgain goes on behind it and
        // does not find it again.
        if (answer == command::No) return true;
    }
    // replace() leaves the cursor after the new text, which the next search thus passes over:
    // putting "aa" for "a" throughout would otherwise never end.
    replace(found.first, found.second, replaceText_, false);
    return true;
}

void EditorWindow::searchAgain(Application& application) {
    if (findText_.empty()) return;
    // The last match is still selected, so the search starts behind it: in "ab ab" the match from
    // 0 to 2 is selected, and the next search starts at 2 and finds 3 to 5.
    TextPosition from = hasSelection() ? selectionEnd() : cursor_;
    if (!replacing_) {
        const auto found = text_.find(findText_, from, findOptions_);
        if (!found) {
            messageBox(application, "Текст не найден."_cp866, MessageKind::Information,
                       Buttons::Ok);
            return;
        }
        anchor_ = found->first;
        cursor_ = found->second;
        scrollToCursor();
        return;
    }
    bool any = false;
    while (const auto found = text_.find(findText_, from, findOptions_)) {
        any = true;
        if (!replaceFound(application, *found)) return;
        from = cursor_;
        if (!replaceAll_) return;
    }
    // The message is for a text not found at all; running out of matches after some were dealt
    // with is silent.
    if (!any)
        messageBox(application, "Текст не найден."_cp866, MessageKind::Information, Buttons::Ok);
}

// --- Files ---------------------------------------------------------------------------------------

// A file changed on disk is written over only on "Да"; "Нет", the default, offers to save the
// text under another name, so that neither the window's text nor what was added to the file is
// lost.
bool EditorWindow::save(Application& application) {
    if (mayOverwrite(application)) return write(application);
    return saveAs(application);
}

// The bytes are compared, not the time of change, which may not move within a second. A file
// gone or unreadable holds nothing to lose here; writing it says what is wrong.
bool EditorWindow::mayOverwrite(Application& application) const {
    const Result<std::string> now = readWholeFile(file_);
    if (!now.ok() || now.value() == onDisk_) return true;
    return messageBox(
               application,
               "Файл "_cp866 + title() + " изменен на диске после открытия. Записать поверх?"_cp866,
               MessageKind::Confirmation, Buttons::Yes | Buttons::No, command::No) == command::Yes;
}

bool EditorWindow::write(Application& application) {
    std::string bytes = text_.toBytes();
    const auto tell = [&](std::span<const std::filesystem::path> temporaries) {
        if (beforeReplace) beforeReplace(file_, temporaries.front());
    };
    if (const Outcome written = replaceFile(file_, bytes, tell); !written.ok()) {
        messageBox(application, written.message(), MessageKind::Error, Buttons::Ok);
        return false;
    }
    onDisk_ = std::move(bytes);
    modified_ = false;
    return true;
}

bool EditorWindow::saveAs(Application& application) {
    std::error_code unknown;  // the current folder may be gone: the name as it stands then
    std::filesystem::path current = std::filesystem::absolute(file_, unknown);
    if (unknown) current = file_;
    const auto chosen = saveFileDialog(application, current, "*.*", "Сохранить как"_cp866,
                                       "~И~мя файла"_cp866, saveAsHistory);
    if (!chosen) return false;
    std::error_code error;
    if (std::filesystem::equivalent(chosen->path, file_, error)) return save(application);
    const std::filesystem::path before = file_;
    file_ = chosen->path;
    if (write(application)) {
        setTitle(pathText(file_));
        return true;
    }
    file_ = before;
    return false;
}

bool EditorWindow::canClose(Application& application) {
    if (!modified_) return true;
    const int answer =
        messageBox(application, "Файл "_cp866 + title() + " изменен. Сохранить?"_cp866,
                   MessageKind::Confirmation, Buttons::Yes | Buttons::No | Buttons::Cancel);
    // Cancel keeps the window open, No closes it with the changes lost, and Yes closes it once the
    // text has been saved.
    if (answer == command::Cancel) return false;
    if (answer == command::No) return true;
    return save(application);
}

// --- Drawing -------------------------------------------------------------------------------------

std::optional<CursorPlace> EditorWindow::cursor() const {
    const CellRect inside = interior();
    const int column = inside.left + shownColumn(text_.line(cursor_.line), cursor_.column) - left_;
    const int row = inside.top + cursor_.line - top_;
    if (column < inside.left || column > inside.right || row < inside.top || row > inside.bottom)
        return std::nullopt;
    return CursorPlace{column, row, overwrite_};
}

void EditorWindow::drawInterior(Console& console, bool active, const CommandSet&) const {
    const CellRect inside = interior();
    const TextPosition from = selectionStart(), to = selectionEnd();
    // The end is not part of the selection: one from column 2 to 5 marks bytes 2, 3 and 4.
    const auto selected = [&](TextPosition here) {
        return hasSelection() && here >= from && here < to;
    };
    for (int row = inside.top; row <= inside.bottom; ++row) {
        const int index = top_ + row - inside.top;
        if (index >= text_.lineCount()) {
            console.writeAt(inside.left, row, std::string(std::size_t(inside.width()), ' '),
                            look::editorText);
            continue;
        }
        const std::string& line = text_.line(index);
        // Past the end of the line: marked when the line break is in the selection.
        const bool breakSelected = selected(TextPosition{index, int(line.size())});
        console.writeAt(inside.left, row, std::string(std::size_t(inside.width()), ' '),
                        breakSelected ? look::editorSelected : look::editorText);
        // Counted from the start of the line even when the view is scrolled right, since a tab's
        // width depends on what is before it.
        int shown = 0;
        for (int at = 0; at < int(line.size()) && shown < left_ + inside.width(); ++at) {
            const char character = line[std::size_t(at)];
            const int next = character == '\t' ? (shown / tabStop + 1) * tabStop : shown + 1;
            const std::uint8_t attribute =
                selected(TextPosition{index, at}) ? look::editorSelected : look::editorText;
            const auto code = static_cast<std::uint8_t>(character == '\t' ? ' ' : character);
            // Draws the part of the character inside the view: a tab over columns 1 to 7 with
            // left_ 4 fills columns 4 to 7, the first four cells of the row.
            for (int cell = std::max(shown, left_); cell < next && cell < left_ + inside.width();
                 ++cell)
                console.setCellAt(inside.left + cell - left_, row, TextCell{code, attribute});
            shown = next;
        }
    }
    if (active) drawScrollBars(console);
}

void EditorWindow::drawScrollBars(Console& console) const {
    const CellRect& box = bounds();
    const CellRect inside = interior();
    const std::uint8_t bar = look::scrollBar;
    console.writeAt(box.right, inside.top, "\x1E", bar);
    console.writeAt(box.right, inside.bottom, "\x1F", bar);
    for (int row = inside.top + 1; row < inside.bottom; ++row)
        console.writeAt(box.right, row, "\xB1", bar);
    if (verticalSpan() >= 0) console.writeAt(box.right, verticalThumbRow(), "\xFE", bar);
    const HorizontalBar horizontal = horizontalBar();
    if (horizontal.right - horizontal.left >= 3) {
        console.writeAt(horizontal.left, box.bottom, "\x11", bar);
        console.writeAt(horizontal.right, box.bottom, "\x10", bar);
        console.writeAt(horizontal.left + 1, box.bottom,
                        std::string(std::size_t(horizontal.right - horizontal.left - 1), '\xB1'),
                        bar);
        console.writeAt(horizontalThumbColumn(), box.bottom, "\xFE", bar);
    }
    const std::string place =
        " " + std::to_string(cursor_.line + 1) + ":" + std::to_string(cursor_.column + 1) + " ";
    console.writeAt(box.left + 2, box.bottom, modified_ ? "*" : "\xCD", look::windowFrame);
    console.writeAt(box.left + 3, box.bottom, place, look::windowFrame);
}

bool openEditorWindow(Application& application, const std::filesystem::path& file,
                      std::optional<CellRect> bounds) {
    // The window is made after the file has been read, so a file that cannot be read gives a
    // message and no window.
    const Result<std::string> content = readWholeFile(file);
    if (!content.ok()) {
        messageBox(application, content.message(), MessageKind::Error, Buttons::Ok);
        return false;
    }
    application.insertWindow(std::make_unique<EditorWindow>(
        bounds.value_or(application.desktopArea()), file, TextBuffer::fromBytes(content.value())));
    return true;
}

}  // namespace platform::tui
