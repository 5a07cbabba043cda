#pragma once
// The smoothing weight files "ves\ves3.dat" .. "ves\ves21.dat": 5 x 22 x 11 signed 32-bit
// little-endian integers C[p][k][m] (order p, window position k, estimated point m; m fastest).
// Rows 1..21 are numerators, row 22 the divisor of each column.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include "platform/text/outcome.h"

namespace firno {

inline constexpr int weightOrders = 5;
inline constexpr int weightRows = 22;
inline constexpr int weightColumns = 11;
inline constexpr std::size_t weightFileSize = weightOrders * weightRows * weightColumns * 4;

class WeightFile {
public:
    // 1-based indices as the file is described.
    std::int32_t at(int order, int row, int column) const {
        return cells_[index(order, row, column)];
    }
    void set(int order, int row, int column, std::int32_t value) {
        cells_[index(order, row, column)] = value;
    }
    std::int32_t divisor(int order, int column) const { return at(order, weightRows, column); }
    double weight(int order, int row, int column) const {
        return static_cast<double>(at(order, row, column)) / divisor(order, column);
    }

private:
    static std::size_t index(int order, int row, int column) {
        return static_cast<std::size_t>(((order - 1) * weightRows + (row - 1)) * weightColumns +
                                        (column - 1));
    }
    std::array<std::int32_t, weightOrders * weightRows * weightColumns> cells_{};
};

// "ves\ves<W>.dat", the DOS name of the file for a window of W points.
std::string weightFileDosName(int window);

// The table from the bytes of a file; a failure when there are not exactly 4840 bytes.
platform::Result<WeightFile> parseWeightFile(std::string_view bytes);

// The bytes of a file holding `table`.
std::string formatWeightFile(const WeightFile& table);

// The weights for a window of W points, from "ves\ves<W>.dat" under `folder` (the DOS name
// resolved without regard to case). A failure naming the file when the file is missing or short, or
// a divisor the window needs (order `order`, columns 1..(W+1)/2) is 0.
platform::Result<WeightFile> readWeightFile(const std::filesystem::path& folder, int window,
                                            int order);

}  // namespace firno
