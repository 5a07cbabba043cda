#pragma once
// The file-open dialog: a name line with its history, the folders and the files of the current
// folder that match the wildcard (folders first, ".." to go up), and the full name, size and
// date of the current entry. Typing a wildcard changes the wildcard, typing a folder (or a
// path, DOS names in any case) changes folder, typing or choosing a file opens it.
//
//     if (auto file = openFileDialog(application, "*.dat", "Чтение из файла", "~N~ame", 100))
//         load(file->path);   // file->text: the same name in CP866
//
// Its save form starts in the folder of the current file with that file's name offered; a name
// that does not exist yet is taken as a new file, an existing one only after the user agrees to
// replace it.

#include <filesystem>
#include <optional>
#include <string>

namespace platform::tui {

class Application;

struct FileChoice {
    std::filesystem::path path;
    std::string text;  // CP866
};

std::optional<FileChoice> openFileDialog(Application& application, const std::string& wildcard,
                                         const std::string& title, const std::string& label,
                                         int historyId);

std::optional<FileChoice> saveFileDialog(Application& application,
                                         const std::filesystem::path& current,
                                         const std::string& wildcard, const std::string& title,
                                         const std::string& label, int historyId);

}  // namespace platform::tui
