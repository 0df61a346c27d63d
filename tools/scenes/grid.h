#pragma once

#include "vector.h"

#include <atomic>
#include <thread>
#include <vector>

/// A rectangle of values, each computed from its own column and row. As no cell sees another, the
/// number of threads has no bearing on the result.
template <typename T>
class Grid {
public:
    template <typename Formula>
    Grid(int columns, int rows, Formula formula)
        : columns_(columns), rows_(rows), cells_(static_cast<std::size_t>(columns) * rows)
    {
        std::atomic<int> nextRow = 0;
        std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
        for (std::jthread& worker : workers)
            worker = std::jthread([&] {
                for (int row = nextRow++; row < rows; row = nextRow++)
                    for (int column = 0; column < columns; ++column)
                        cells_[row * columns + column] = formula(column, row);
            });
    }

    int columns() const { return columns_; }
    int rows() const { return rows_; }

    /// Beyond the edges, the nearest cell stands in.
    const T& at(int column, int row) const
    {
        return cells_[std::clamp(row, 0, rows_ - 1) * columns_ + std::clamp(column, 0, columns_ - 1)];
    }

    T between(double column, double row) const
    {
        const int left = static_cast<int>(std::floor(column));
        const int top = static_cast<int>(std::floor(row));
        return mix(mix(at(left, top), at(left + 1, top), column - left),
                   mix(at(left, top + 1), at(left + 1, top + 1), column - left), row - top);
    }

private:
    int columns_;
    int rows_;
    std::vector<T> cells_;
};
