/*
 * Runs the modal dialog in which the user picks a file to read or to write. openFileDialog and
 * saveFileDialog build a FileDialog, run it and return its `choice`, or nothing when it ends with
 * a command other than Ok. Ok and the list's broadcasts lead to openEntry or openTyped, which
 * return true to keep the dialog up and false once choose has set `choice`. readFolder replaces
 * entries_ and the list's items together, so that an index in the list is valid in entries_ too.
 */
#include "platform/tui/file_dialog.h"

#include "platform/text/cp866.h"
#include "platform/text/cp866_literal.h"
#include "platform/text/dos_path.h"
#include "platform/text/file_failure.h"
#include "platform/text/program_directory.h"
#include "platform/tui/application.h"
#include "platform/tui/button.h"
#include "platform/tui/colours.h"
#include "platform/tui/commands.h"
#include "platform/tui/folder_listing.h"
#include "platform/tui/input_line.h"
#include "platform/tui/label.h"
#include "platform/tui/list_box.h"
#include "platform/tui/message_box.h"

#include <algorithm>

namespace platform::tui {

namespace {

namespace fs = std::filesystem;
using namespace platform::literals;

constexpr int nameLength = 128;

// Two lines: the folder with the wildcard, and the current entry.
class InfoPane : public View {
public:
    void draw(Console& console, const DrawContext&) const override {
        const CellRect& box = bounds();
        for (int row = box.top; row <= box.bottom; ++row) {
            // Rows past the last line are still written, as blanks, so that nothing of a longer
            // earlier text stays on the screen.
            const std::size_t index = std::size_t(row - box.top);
            std::string line = index < lines.size() ? " " + lines[index] : std::string();
            // A line too long for the pane loses its beginning, since the end of a path tells
            // more: with 10 cells, a line of 14 characters drops its first 4.
            if (int(line.size()) > box.width())
                line = line.substr(line.size() - std::size_t(box.width()));
            line.resize(std::size_t(box.width()), ' ');
            console.writeAt(box.left, row, line, look::infoPane);
        }
    }
    std::vector<std::string> lines;
};

// The arrow beside an input line that opens its history.
class HistoryArrow : public View {
public:
    void draw(Console& console, const DrawContext&) const override {
        console.writeAt(bounds().left, bounds().top, "\xDE\x19\xDD", look::historyArrow);
    }
    void handleEvent(Event& event, Application&) override {
        // The click is turned into a command in place; FileDialog::commandReceived answers it with
        // showHistory.
        if (event.isMouseDown()) event = Event::ofCommand(openHistory);
    }
    // commandReceived tells commands apart by number alone, so this one must differ from
    // command::Ok and the others the dialog can get.
    static constexpr int openHistory = 90;
};

// The history under its input line: Enter or a double click takes a text.
class HistoryPopup : public Dialog {
public:
    HistoryPopup(const CellRect& under, const std::vector<std::string>& texts)
        : Dialog(placeUnder(under, int(texts.size())), "") {
        list_ = &add<ListBox>(Box{1, 1, width() - 1, height() - 1}, 1);
        list_->setItems(texts);
        list_->tellDialog(this);
    }
    int chosen() const { return list_->current(); }

protected:
    void broadcastReceived(int command, const void*, Application& application) override {
        if (command == ListBox::itemChosen) end(command::Ok, application);
    }

private:
    static Box placeUnder(const CellRect& under, int count) {
        // One to eight rows for texts and three more for the rest of the popup: 3 texts give 6, 20
        // texts give 11.
        const int rows = std::min(std::max(count, 1), 8) + 3;
        // A popup that would reach too far down moves up instead of shrinking, and may then cover
        // the input line.
        const int top = std::min(under.top, TextScreen::rows - 1 - rows);
        return Box{under.left - 2, top, under.right + 2, top + rows};
    }
    int width() const { return bounds().width(); }
    int height() const { return bounds().height(); }

    ListBox* list_ = nullptr;
};

// Opening takes an existing file; saving takes a new name too, and asks before it replaces one.
enum class Purpose { Open, Save };

// Handles both purposes; they differ in which names are accepted, whether replacing is confirmed,
// and what the name line shows after a change of folder.
class FileDialog : public Dialog {
public:
    FileDialog(Application& application, Purpose purpose, const std::string& wildcard,
               const std::string& title, const std::string& label, int historyId,
               const fs::path& startFolder)
        : Dialog(Box{12, 1, 68, 22}, title),
          application_(application),
          purpose_(purpose),
          historyId_(historyId),
          wildcard_(wildcard) {
        name_ = &add<InputLine>(Box::row(3, 3, 40), nameLength);
        add<HistoryArrow>(Box::row(3, 40, 43));
        add<Label>(Box::row(2, 2, 40), label, *name_);
        list_ = &add<ListBox>(Box{3, 6, 41, 17}, 2);
        list_->tellDialog(this);
        add<Label>(Box::row(5, 2, 40), "~F~iles", *list_);
        add<Button>(Box{44, 3, 54, 5}, purpose == Purpose::Save ? "~S~ave" : "~O~pen", command::Ok,
                    true);
        add<Button>(Box{44, 6, 54, 8}, "Cancel", command::Cancel);
        info_ = &add<InfoPane>(Box{1, 18, 55, 20});
        // readFolder fills list_ and info_, so it has to come after both are made. When the start
        // folder cannot be read, the user has been told and the current folder is tried; if that
        // fails too, the dialog opens with an empty list.
        if (!readFolder(startFolder)) readFolder(currentFolder());
        name_->setText(wildcard_);
        focus(*name_);
    }

    std::optional<FileChoice> choice;

    // The save form keeps the name it offers while the user goes from folder to folder.
    void offerName(const std::string& name) {
        offered_ = name;
        showTyped(name);
    }

protected:
    bool commandReceived(int command, Application&) override {
        if (command == HistoryArrow::openHistory) {
            showHistory();
            return true;
        }
        if (command != command::Ok) return false;
        // Ok acts on the part in use: the current entry when the list has the focus, otherwise the
        // text of the name line.
        if (focused() == list_) return openEntry();
        return openTyped(name_->text());
    }

    void broadcastReceived(int command, const void*, Application& application) override {
        if (command == ListBox::currentChanged) showCurrent();
        // Unlike the Ok command, a broadcast does not end the dialog by itself, so end is called
        // here once a file has been chosen.
        if (command == ListBox::itemChosen && !openEntry()) end(command::Ok, application);
    }

    void handleEvent(Event& event, Application& application) override {
        // Taken before Dialog::handleEvent, so that Down in the name line opens the history and is
        // not handled there as an ordinary key.
        const bool down = event.isKey() && event.key.extended() && event.key.scan == scan::Down;
        if (down && focused() == name_) {
            showHistory();
            return event.clear();
        }
        Dialog::handleEvent(event, application);
    }

private:
    bool readFolder(const fs::path& folder) {
        // The filter is wildcard_, so a caller who wants another one sets it first. On failure the
        // folder, the entries and the list stay as they were.
        Result<std::vector<FolderEntry>> listing = listFolder(folder, wildcard_);
        if (!listing.ok()) {
            messageBox(application_, listing.message(), MessageKind::Error, Buttons::Ok);
            return false;
        }
        folder_ = folder;
        // Remembered as soon as a folder is read, even if the dialog is cancelled later; the next
        // openFileDialog starts there.
        application_.fileDialogFolder = folder;
        // Replaced before the list's items, because showCurrent, which the list's broadcasts also
        // call, looks up the list's index in entries_.
        entries_ = std::move(listing).value();
        std::vector<std::string> shown;
        // The "/" becomes part of the item's text, so openTyped finds a folder by its name with
        // the slash, such as "SRC/".
        for (const FolderEntry& entry : entries_)
            shown.push_back(entry.folder ? entry.shown + "/" : entry.shown);
        list_->setItems(std::move(shown));
        showCurrent();
        return true;
    }

    void showCurrent() {
        info_->lines = {pathText(folder_ / "") + wildcard_};
        if (entries_.empty()) return;
        const FolderEntry& entry = entries_[std::size_t(list_->current())];
        info_->lines.push_back(describeEntry(entry));
        // The name line follows the list only while the list has the focus; otherwise it would
        // overwrite what the user is typing.
        if (focused() == list_) name_->setText(list_->items()[std::size_t(list_->current())]);
    }

    // The list's current entry: a folder is entered, a file chosen.
    bool openEntry() {
        if (entries_.empty()) return true;
        const FolderEntry& entry = entries_[std::size_t(list_->current())];
        if (entry.folder) {
            // resolved returns a path of its own, which readFolder needs: it replaces entries_,
            // and `entry` refers into the old ones and must not be used afterwards.
            const std::optional<fs::path> folder = resolved(entry.path, entry.path);
            if (folder && readFolder(*folder)) showTyped(afterFolderChange());
            return true;
        }
        return !chooseIfWanted(entry.path, entry.shown);
    }

    // What was typed: a wildcard, a folder or a file.
    bool openTyped(const std::string& typed) {
        if (typed.empty()) return true;
        // A name as the list shows it stands for its entry, even where it cannot be typed.
        const std::vector<std::string>& shown = list_->items();
        // The match is exact and comes before the test for wildcards, so a listed name that
        // contains '*' or '?' opens its entry instead of changing the filter.
        if (const auto at = std::find(shown.begin(), shown.end(), typed); at != shown.end()) {
            list_->setCurrent(int(at - shown.begin()));
            return openEntry();
        }
        std::string text = typed;
        const std::size_t lastSeparator = text.find_last_of("/\\");
        const std::string last =
            lastSeparator == std::string::npos ? text : text.substr(lastSeparator + 1);
        if (last.find_first_of("*?") != std::string::npos) {
            // "SUB\*.DAT" splits into the folder "SUB\" and the wildcard "*.DAT". The separator
            // stays with the folder, so "\*.DAT" still passes "\" on and not an empty text.
            const fs::path folder =
                lastSeparator == std::string::npos
                    ? folder_
                    : resolveDosPath(folder_, text.substr(0, lastSeparator + 1));
            // readFolder filters by wildcard_, so the new one is set before the call and put back
            // if the folder cannot be resolved or read; otherwise the wildcard would no longer
            // agree with the list shown.
            const std::string before = wildcard_;
            wildcard_ = last;
            const std::optional<fs::path> real = resolved(folder, folder);
            if (!real || !readFolder(*real)) wildcard_ = before;
            showTyped(afterFolderChange());
            return true;
        }
        const fs::path named = resolveDosPath(folder_, text);
        // If resolving fails, the message names the parent folder, as the access problem lies on
        // the way to the file.
        const std::optional<fs::path> real = resolved(named, named.parent_path());
        if (!real) return true;
        const fs::path& target = *real;
        std::error_code error;
        if (fs::is_directory(target, error)) {
            if (readFolder(target)) showTyped(afterFolderChange());
            return true;
        }
        // A new name needs no confirmation, but its folder must exist already; none is created
        // here.
        if (purpose_ == Purpose::Save && !fs::exists(target, error)) {
            if (!fs::is_directory(target.parent_path(), error)) {
                messageBox(application_, "Нет такой папки: "_cp866 + pathText(target.parent_path()),
                           MessageKind::Error, Buttons::Ok);
                return true;
            }
            // The history receives the text as typed, while the choice holds the resolved path.
            choose(target, typed);
            return false;
        }
        if (!fs::exists(target, error)) {
            messageBox(application_, "Файл не найден: "_cp866 + pathText(target),
                       MessageKind::Error, Buttons::Ok);
            return true;
        }
        return !chooseIfWanted(target, typed);
    }

    // An existing file is opened at once, and saved over only when the user agrees.
    bool chooseIfWanted(const fs::path& path, const std::string& typed) {
        // Any answer but Yes is a refusal. The callers negate the result, so a refusal keeps the
        // dialog open for another name.
        if (purpose_ == Purpose::Save &&
            messageBox(application_, "Файл "_cp866 + pathText(path) + " уже есть. Заменить?"_cp866,
                       MessageKind::Confirmation, Buttons::Yes | Buttons::No) != command::Yes)
            return false;
        choose(path, typed);
        return true;
    }

    // The path with links and "." and ".." resolved as far as it exists; when a folder on the way
    // may not be searched, the user is told about `shown` and the dialog stays.
    std::optional<fs::path> resolved(const fs::path& path, const fs::path& shown) {
        std::error_code error;
        fs::path real = fs::weakly_canonical(path, error);
        if (!error) return real;
        messageBox(
            application_,
            "Нет доступа к папке "_cp866 + pathText(shown) + ": " + folderReason(error.value()),
            MessageKind::Error, Buttons::Ok);
        return std::nullopt;
    }

    // Opening shows the wildcard again; saving shows the offered name, unless that is empty.
    std::string afterFolderChange() const {
        return purpose_ == Purpose::Save && !offered_.empty() ? offered_ : wildcard_;
    }

    // The name line shows the text selected, so what is typed next replaces it.
    void showTyped(const std::string& text) {
        name_->setText(text);
        name_->focusGained();
    }

    void choose(const fs::path& path, const std::string& typed) {
        application_.history().add(historyId_, typed);
        // Must be set before the dialog ends with Ok, since the two functions below return it then
        // without a further check.
        choice = FileChoice{path, pathText(path)};
    }

    void showHistory() {
        // The popup answers with an index into these texts, so the list must not change until the
        // chosen one has been copied to the name line.
        const std::vector<std::string>& texts = application_.history().entries(historyId_);
        if (texts.empty()) return;
        HistoryPopup popup(name_->bounds(), texts);
        if (application_.execDialog(popup) == command::Ok)
            showTyped(texts[std::size_t(popup.chosen())]);
    }

    Application& application_;
    Purpose purpose_;
    int historyId_;
    std::string wildcard_;
    std::string offered_;
    // The last folder read successfully; names typed without a full path are resolved against it.
    fs::path folder_;
    std::vector<FolderEntry> entries_;
    InputLine* name_ = nullptr;
    ListBox* list_ = nullptr;
    InfoPane* info_ = nullptr;
};

}  // namespace

std::optional<FileChoice> openFileDialog(Application& application, const std::string& wildcard,
                                         const std::string& title, const std::string& label,
                                         int historyId) {
    const fs::path start =
        application.fileDialogFolder.empty() ? currentFolder() : application.fileDialogFolder;
    FileDialog dialog(application, Purpose::Open, wildcard, title, label, historyId, start);
    if (application.execDialog(dialog) != command::Ok) return std::nullopt;
    return dialog.choice;
}

std::optional<FileChoice> saveFileDialog(Application& application, const fs::path& current,
                                         const std::string& wildcard, const std::string& title,
                                         const std::string& label, int historyId) {
    FileDialog dialog(application, Purpose::Save, wildcard, title, label, historyId,
                      current.parent_path());
    // Replaces the wildcard that the constructor put into the name line.
    dialog.offerName(pathText(current.filename()));
    if (application.execDialog(dialog) != command::Ok) return std::nullopt;
    return dialog.choice;
}

}  // namespace platform::tui
