#include "platform/base/UParallel.h"

#include "support/UTestSupport.h"

TEST(ParallelFor, VisitsEachIndexOnceFromSeveralThreadsAndFromItsOwnBody) {
    constexpr int kRows = 37, kColumns = 101;
    std::array<std::vector<int>, 4> visits;
    {
        std::vector<std::jthread> callers;
        for (std::vector<int>& counts : visits) {
            counts.resize(kRows * kColumns);
            callers.emplace_back([&counts] {
                ParallelFor(kRows, 1, [&](int firstRow, int endRow) {
                    for (int row = firstRow; row < endRow; ++row)
                        ParallelFor(kColumns, 3, [&](int begin, int end) {
                            for (int column = begin; column < end; ++column) ++counts[row * kColumns + column];
                        });
                });
            });
        }
    }
    for (const std::vector<int>& counts : visits) EXPECT_THAT(counts, testing::Each(1));
}

TEST(ParallelFor, HandsTheExceptionOfABodyToTheCaller) {
    const auto failLast = [](int, int end) {
        if (end == 100) throw std::range_error("last");
    };
    EXPECT_THROW(ParallelFor(100, 1, failLast), std::range_error);
}
