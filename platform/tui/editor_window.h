#pragma once
// A window that edits a CP866 text file: cursor keys, PgUp/PgDn, Ctrl-Home/End, Ins for
// overwriting, a selection by Shift with the arrows or by the mouse, the clipboard (Shift-Del
// cut, Ctrl-Ins copy, Shift-Ins paste, Ctrl-Del clear), undo of the last changes (Ctrl-U or
// Ctrl-Z, up to 100 steps) and redo (Ctrl-Y right after an undo; otherwise Ctrl-Y deletes the
// line), find (Ctrl-Q F or Ctrl-F), replace (Ctrl-Q A), search again (Ctrl-L), save (F2 or
// Ctrl-S) and save as. Saving writes the
// file whole or not at all; a changed window asks whether to save before it closes, and a file
// changed on disk by someone else since it was read or saved is written over only when the user
// agrees ("Нет" is the default, and it offers to save the text under another name).
//
//     openEditorWindow(application, resolveDosPath(current_path(), "Ves\\Teor.txt"));

#include "platform/tui/text_buffer.h"
#include "platform/tui/window.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform::tui {

class EditorWindow : public Window {
public:
    EditorWindow(CellRect bounds, std::filesystem::path file, TextBuffer text);

    bool canClose(Application& application) override;
    std::optional<CursorPlace> cursor() const override;
    void activated(Application& application) override;
    void deactivated(Application& application) override;
    bool handleCommand(int command, Application& application) override;
    void updateCommands(CommandSet& commands) const override;

    const TextBuffer& text() const { return text_; }
    const std::filesystem::path& file() const { return file_; }
    bool modified() const { return modified_; }
    // Writes the file; false (after telling why) when it could not, or when the file changed on
    // disk since the window read or wrote it and the user keeps it.
    bool save(Application& application);

    // Told, when a save has written the new file beside the old one and before it takes the old
    // one's name, the file and the temporary that replaces it: a program that keeps a lock on
    // the file moves it to the temporary there, so that it stays on the file under that name.
    std::function<void(const std::filesystem::path& file, const std::filesystem::path& temporary)>
        beforeReplace;

protected:
    void drawInterior(Console& console, bool active, const CommandSet& commands) const override;
    void handleInterior(Event& event, Application& application) override;

private:
    struct Change {  // at `from`, `removed` became `inserted`
        TextPosition from;
        std::string removed;
        std::string inserted;
        bool typing = false;
    };

    int pageRows() const { return interior().height(); }
    int pageColumns() const { return interior().width(); }
    bool hasSelection() const { return anchor_ != cursor_; }
    TextPosition selectionStart() const { return std::min(anchor_, cursor_); }
    TextPosition selectionEnd() const { return std::max(anchor_, cursor_); }

    void replace(TextPosition from, TextPosition to, std::string_view text, bool typing);
    void deleteSelection();
    void type(char character);
    bool moveKey(const KeyEvent& key);
    bool editKey(const KeyEvent& key, Application& application);
    void moveCursor(TextPosition to, bool extend);
    void scrollToCursor();
    void scrollBy(int lines);
    TextPosition positionAt(int column, int row) const;
    void handleMouse(const MouseEvent& pointer);
    bool handleScrollBars(const MouseEvent& pointer);
    struct HorizontalBar {
        int left, right;  // its arrows
        int span;         // the places of the thumb past the first
        int room;         // the first columns that can be shown
    };
    int verticalSpan() const;
    int lastTop() const;
    int verticalThumbRow() const;
    HorizontalBar horizontalBar() const;
    int horizontalThumbColumn() const;
    void dragThumb(const MouseEvent& pointer);
    void exchange(TextPosition from, const std::string& present, const std::string& wanted);
    void undo();
    void redo();
    void cut(Application& application);
    void copy(Application& application);
    void paste(Application& application);
    void findDialog(Application& application, bool replacing);
    void searchAgain(Application& application);
    bool replaceFound(Application& application, std::pair<TextPosition, TextPosition> found);
    bool saveAs(Application& application);
    bool mayOverwrite(Application& application) const;
    bool write(Application& application);
    void drawScrollBars(Console& console) const;

    std::filesystem::path file_;
    TextBuffer text_;
    std::string onDisk_;  // the file as the window last read or wrote it
    TextPosition cursor_;
    TextPosition anchor_;
    int top_ = 0;
    int left_ = 0;
    bool overwrite_ = false;
    bool modified_ = false;
    bool awaitingQuickKey_ = false;  // Ctrl-Q was pressed
    bool selectingWithMouse_ = false;
    enum class ScrollDrag { None, Vertical, Horizontal } scrollDrag_ = ScrollDrag::None;
    // The changes to undo, the last one last (typing in a row is one change), and those undone
    // since the last change, to redo.
    static constexpr std::size_t undoSteps = 100;
    std::vector<Change> undone_;
    std::vector<Change> redone_;
    std::string findText_;
    std::string replaceText_;
    FindOptions findOptions_;
    bool replacing_ = false;
    bool promptOnReplace_ = true;
    bool replaceAll_ = false;
};

// Opens the file in an editor window over the whole desktop (or the bounds); false, after a
// message with the system's reason, when it cannot be read.
bool openEditorWindow(Application& application, const std::filesystem::path& file,
                      std::optional<CellRect> bounds = std::nullopt);

}  // namespace platform::tui
