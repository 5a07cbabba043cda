/*
 * Reads a table of smoothing weights from its fixed binary layout and turns a table back into
 * those bytes. Reading goes from the DOS name to a path, to the raw bytes, to the parsed table,
 * and ends with a check of the divisors that the given window and order need. Parsing and
 * formatting walk the cells in the same nested order, so each undoes the other; a change to one
 * loop needs the same change in the other.
 */
#include "firno/lab/weight_file.h"

#include <cerrno>

#include "platform/text/cp866_literal.h"
#include "platform/text/dos_path.h"
#include "platform/text/whole_file.h"

namespace firno {

using namespace platform::literals;

namespace {

// Takes the highest byte first and shifts it up: 01 02 00 00 gives 0x0201 = 513. The cast to
// unsigned char keeps a byte of 0x80 or more from spreading its sign over the higher bits. Four
// bytes must exist from `offset` on.
std::uint32_t readLittleEndian(std::string_view bytes, std::size_t offset) {
    std::uint32_t value = 0;
    for (int b = 3; b >= 0; --b) {
        value = (value << 8) | static_cast<unsigned char>(bytes[offset + b]);
    }
    return value;
}

void appendLittleEndian(std::string& bytes, std::uint32_t value) {
    for (int b = 0; b < 4; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

}  // namespace

std::string weightFileDosName(int window) { return "ves\\ves" + std::to_string(window) + ".dat"; }

platform::Result<WeightFile> parseWeightFile(std::string_view bytes) {
    // The exact length keeps every read below in bounds: 5 · 22 · 11 = 1210 cells of 4 bytes are
    // 4840.
    if (bytes.size() != weightFileSize) {
        return platform::Outcome::failure(
            "Файл весов должен иметь длину 4840 байт, а имеет "_cp866 +
            std::to_string(bytes.size()));
    }
    WeightFile table;
    std::size_t offset = 0;
    for (int p = 1; p <= weightOrders; ++p) {
        for (int k = 1; k <= weightRows; ++k) {
            // The offset moves with the innermost index, so p = 1, k = 2, m = 1 is read at byte
            // 44, after one row of 11 cells.
            for (int m = 1; m <= weightColumns; ++m, offset += 4) {
                table.set(p, k, m, static_cast<std::int32_t>(readLittleEndian(bytes, offset)));
            }
        }
    }
    return table;
}

std::string formatWeightFile(const WeightFile& table) {
    std::string bytes;
    bytes.reserve(weightFileSize);
    for (int p = 1; p <= weightOrders; ++p) {
        for (int k = 1; k <= weightRows; ++k) {
            for (int m = 1; m <= weightColumns; ++m) {
                appendLittleEndian(bytes, static_cast<std::uint32_t>(table.at(p, k, m)));
            }
        }
    }
    return bytes;
}

// A weight file holds a few thousand bytes of coefficients.
constexpr std::uintmax_t weightFileLimit = std::uintmax_t{64} << 10;

platform::Result<WeightFile> readWeightFile(const std::filesystem::path& folder, int window,
                                            int order) {
    const std::string dosName = weightFileDosName(window);
    const platform::Result<std::string> bytes =
        platform::readWholeFile(platform::resolveDosPath(folder, dosName), weightFileLimit);
    if (!bytes.ok()) {
        // Only a missing file gets its own wording; other read failures keep the reader's message.
        if (bytes.outcome().systemError() == ENOENT) {
            return platform::Outcome::failure("Не найден файл весов "_cp866 + dosName, dosName);
        }
        return platform::Outcome::failure(bytes.message(), dosName);
    }
    platform::Result<WeightFile> parsed = parseWeightFile(bytes.value());
    // The parser sees bytes only, so the file's name is put before its message here.
    if (!parsed.ok()) return platform::Outcome::failure(dosName + ": " + parsed.message(), dosName);
    const WeightFile& table = parsed.value();
    // Window 5 needs columns 1..3, window 21 all 11. Neither argument is range-checked: `order`
    // must be 1..5 and `window` at most 22, or the index leaves the column range.
    for (int m = 1; m <= (window + 1) / 2; ++m) {
        if (table.divisor(order, m) == 0) {
            return platform::Outcome::failure("В файле весов нулевой делитель: "_cp866 + dosName,
                                              dosName);
        }
    }
    return parsed;
}

}  // namespace firno
