// Writes the smoothing weight files ves3.dat .. ves21.dat into the folder given as argument.

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>

#include "firno/lab/weight_file.h"
#include "platform/text/cp866.h"
#include "platform/text/whole_file.h"
#include "tools/smoothing_weights/least_squares_weights.h"

namespace {

constexpr int smallestWindow = 3;
// The loop in main steps by two from the smallest window, so all sizes are odd and have a middle
// point.
constexpr int largestWindow = 21;

// Fills one table for all orders of a window, shifting the file's 1-based rows and columns to the
// 0-based weights. Orders of window - 1 and above give the same identity weights, with divisor 1.
firno::WeightFile weightTable(int window) {
    firno::WeightFile table;
    for (int order = 1; order <= firno::weightOrders; ++order) {
        const smoothing_weights::WindowWeights weights =
            smoothing_weights::leastSquaresWeights(window, order);
        // Points past the middle exist in the file's columns only up to 11.
        const int columns = std::min(window, firno::weightColumns);
        // Each column keeps its divisor in row weightRows. For window 3 only columns 1 to 3
        // receive weights; the later ones get divisor 1 and no numerators, and the short-circuit
        // on used keeps the inner loop from indexing past the weights.
        for (int m = 1; m <= firno::weightColumns; ++m) {
            const bool used = m <= columns;
            table.set(order, firno::weightRows, m,
                      used ? static_cast<std::int32_t>(weights.divisors[m - 1]) : 1);
            for (int k = 1; used && k <= window; ++k) {
                table.set(order, k, m, static_cast<std::int32_t>(weights.numerators[m - 1][k - 1]));
            }
        }
    }
    return table;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: smoothing_weights OUTPUT_FOLDER\n");
        return 2;
    }
    const std::filesystem::path folder(argv[1]);
    std::error_code error;
    // The error_code overload does not throw; success is judged by the file writes that follow.
    std::filesystem::create_directories(folder, error);
    for (int window = smallestWindow; window <= largestWindow; window += 2) {
        const std::filesystem::path file = folder / ("ves" + std::to_string(window) + ".dat");
        const platform::Outcome written =
            platform::replaceFile(file, firno::formatWeightFile(weightTable(window)));
        // The first failed write ends the run with status 1, leaving the files of smaller windows
        // in place. Status 2 is kept for wrong usage.
        if (!written.ok()) {
            std::fprintf(stderr, "smoothing_weights: %s\n",
                         platform::cp866ToUtf8(written.message()).c_str());
            return 1;
        }
    }
    return 0;
}
