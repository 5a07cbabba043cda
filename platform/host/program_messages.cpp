/*
 * Puts a fixed prefix in front of each line on its way to another stream's buffer. The stream
 * writes into its own LineStarts, which hands the characters on at once and remembers between
 * calls whether the next one begins a line.
 */
#include "platform/host/program_messages.h"

#include <filesystem>
#include <utility>

namespace platform {

std::string programName(int argc, char** argv) {
    if (argc < 1 || !argv[0]) return "program";
    return std::filesystem::path(argv[0]).filename().string();
}

ProgramMessages::ProgramMessages(std::string_view programName, std::ostream& target)
    : std::ostream(nullptr), lines_(std::string(programName) + ": ", target.rdbuf()) {
    // The base is built before lines_, so it starts with a null buffer; installing lines_ here
    // also clears the error state that null had set.
    rdbuf(&lines_);
}

ProgramMessages::LineStarts::LineStarts(std::string prefix, std::streambuf* target)
    : prefix_(std::move(prefix)), target_(target) {}

ProgramMessages::LineStarts::int_type ProgramMessages::LineStarts::overflow(int_type character) {
    if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(0);
    const char text = traits_type::to_char_type(character);
    return xsputn(&text, 1) == 1 ? character : traits_type::eof();
}

std::streamsize ProgramMessages::LineStarts::xsputn(const char* text, std::streamsize count) {
    for (std::streamsize i = 0; i < count; ++i) {
        // The prefix waits for a line's first character: with the prefix "p: ", the text "a",
        // newline, "b" gives "p: a" and "p: b", and a final newline leaves no bare prefix behind.
        if (atLineStart_) {
            const auto size = static_cast<std::streamsize>(prefix_.size());
            if (target_->sputn(prefix_.data(), size) != size) return i;
        }
        if (traits_type::eq_int_type(target_->sputc(text[i]), traits_type::eof())) return i;
        atLineStart_ = text[i] == '\n';
    }
    return count;
}

int ProgramMessages::LineStarts::sync() { return target_->pubsync(); }

}  // namespace platform
