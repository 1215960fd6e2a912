/*
 * Supplies the heap side of `IndexVector`, reached from `push_back` and copy assignment, and
 * helpers that search, cut and compare index lists.
 */
#include "rulesruntime/index_vector.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace vestrarules_54_0 {

IndexVector IndexVector::filled(std::size_t count, std::int32_t index) {
    IndexVector result;
    while (result.size() < count) {
        result.push_back(index);
    }
    return result;
}

// A heap block always has room up to the power of two above the size, so the capacity need not be stored.
IndexVector::Heap IndexVector::copyToHeap() const {
    // Size 8 gets 16 places and size 16 gets 32. The maximum matters for a spilled vector that has
    // shrunk: with 3 indices left it still gets 16.
    Heap heap(new std::int32_t[std::bit_ceil(std::max(size_, kInlineCapacity) + 1)]);
    std::copy(begin(), end(), heap.get());
    return heap;
}

void IndexVector::makeRoomOnHeap() {
    // `push_back` asks from size 8 on, but a block can be full only at 8, 16, 32 and so on.
    if (std::has_single_bit(size_)) {
        spilled_ = copyToHeap();
    }
}

int indexOfValue(IndexSpan indices, std::int32_t value) {
    const auto found = std::ranges::find(indices, value);
    return found == indices.end() ? -1 : static_cast<int>(found - indices.begin());
}

IndexVector sliceIndices(IndexSpan source, std::size_t from, std::size_t to) {
    if (from > source.size() || from > to) {
        throw std::invalid_argument("Value for params i_from (" + std::to_string(from) + "), i_to ("
                                    + std::to_string(to) + ") and the size of input vector i_source ("
                                    + std::to_string(source.size()) + ") are incompatible.");
    }
    IndexVector slice;
    // From {4, 7}, the range [1, 4) gives {7, 0, 0}, but a range that starts at the end, such as
    // [2, 4), gives an empty slice.
    for (std::size_t position = from; from < source.size() && position < to; ++position) {
        slice.push_back(position < source.size() ? source[position] : 0);
    }
    return slice;
}

bool indicesEqualFrom(IndexSpan a, IndexSpan b, std::size_t position) {
    return a.size() == b.size() && position < a.size() && std::ranges::equal(a.subspan(position), b.subspan(position));
}

}  // namespace vestrarules_54_0
