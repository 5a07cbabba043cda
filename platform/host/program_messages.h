#pragma once
// What a program says on standard error: every line begins with the program's name as it runs
// ("firno: ..."), so a message read in a log or after a pipe tells who wrote it. The name is
// added here, once, rather than at every place that reports something.

#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

namespace platform {

// The name the program was started by (the last part of argv[0]), "program" without one.
std::string programName(int argc, char** argv);

class ProgramMessages : public std::ostream {
public:
    ProgramMessages(std::string_view programName, std::ostream& target);

private:
    class LineStarts : public std::streambuf {
    public:
        LineStarts(std::string prefix, std::streambuf* target);

    protected:
        int_type overflow(int_type character) override;
        std::streamsize xsputn(const char* text, std::streamsize count) override;
        int sync() override;

    private:
        std::string prefix_;
        std::streambuf* target_;
        bool atLineStart_ = true;
    };

    LineStarts lines_;
};

}  // namespace platform
