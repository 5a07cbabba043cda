/*
 * Two kinds of object that do their work in the constructor and undo it in the destructor. Locals
 * die in reverse order, so a CurrentFolder declared after its TemporaryFolder leaves the folder
 * before it is removed.
 */
#include "platform/testing/temporary_folder.h"

#include <stdlib.h>

#include <stdexcept>

namespace platform::testing {

TemporaryFolder::TemporaryFolder(std::string_view prefix) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string(prefix) + "_XXXXXX")).string();
    // mkdtemp writes the real name over the six X's in pattern, so path_ is taken from it only
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a temporary folder from " + pattern);
    }
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code a failed removal is reported there and not thrown; an exception leaving a
    // destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

CurrentFolder::CurrentFolder(const std::filesystem::path& folder)
    : previous_(std::filesystem::current_path()) {
    std::filesystem::current_path(folder);
}

CurrentFolder::~CurrentFolder() {
    std::error_code ignored;
    std::filesystem::current_path(previous_, ignored);
}

}  // namespace platform::testing
