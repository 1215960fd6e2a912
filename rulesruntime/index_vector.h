// The repetition indices of a field occurrence, one for each layer of the form's nesting and counted from 1.
// A plain value. The indices live inline; only a path deeper than any form's spills to the heap.
#pragma once

#include <algorithm>
#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

namespace vestrarules_54_0 {

/// What an index may hold instead of a position.
struct IndexCode {
    static constexpr std::int32_t kAny = 0;
    static constexpr std::int32_t kCurrent = -1;     ///< The index that the loop has reached on the same layer.
    static constexpr std::int32_t kNone = -2;        ///< No delivery index applies.
    static constexpr std::int32_t kSemantic = -4;    ///< The position is found by the value of an index field.
    static constexpr std::int32_t kUnresolved = -5;  ///< No instance carries the key.
    static constexpr std::int32_t kEachKey = -6;     ///< The layer is walked by keys instead of positions.
};

using IndexSpan = std::span<const std::int32_t>;

class IndexVector {
public:
    using value_type = std::int32_t;
    using iterator = std::int32_t*;
    using const_iterator = const std::int32_t*;

    IndexVector() = default;
    IndexVector(std::initializer_list<std::int32_t> indices) : IndexVector(IndexSpan(indices)) {}
    explicit IndexVector(IndexSpan indices) { append(indices); }
    IndexVector(const IndexVector& other) { *this = other; }
    IndexVector(IndexVector&& other) noexcept { *this = std::move(other); }
    ~IndexVector() = default;

    IndexVector& operator=(const IndexVector& other) {
        if (this != &other) {
            size_ = other.size_;
            inline_ = other.inline_;
            spilled_ = other.spilled_ ? other.copyToHeap() : nullptr;
        }
        return *this;
    }

    IndexVector& operator=(IndexVector&& other) noexcept {
        size_ = std::exchange(other.size_, 0);
        inline_ = other.inline_;
        spilled_ = std::move(other.spilled_);
        return *this;
    }

    /// `count` times the same index.
    static IndexVector filled(std::size_t count, std::int32_t index);

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::int32_t* data() { return spilled_ ? spilled_.get() : inline_.data(); }
    const std::int32_t* data() const { return spilled_ ? spilled_.get() : inline_.data(); }
    iterator begin() { return data(); }
    iterator end() { return data() + size_; }
    const_iterator begin() const { return data(); }
    const_iterator end() const { return data() + size_; }
    std::int32_t& operator[](std::size_t position) { return data()[position]; }
    std::int32_t operator[](std::size_t position) const { return data()[position]; }
    std::int32_t front() const { return data()[0]; }
    std::int32_t& back() { return data()[size_ - 1]; }
    std::int32_t back() const { return data()[size_ - 1]; }

    void push_back(std::int32_t index) {
        if (size_ >= kInlineCapacity) [[unlikely]] {
            makeRoomOnHeap();
        }
        data()[size_++] = index;
    }
    void pop_back() { --size_; }
    void append(IndexSpan indices) {
        for (const std::int32_t index : indices) {
            push_back(index);
        }
    }

    friend bool operator==(const IndexVector& a, const IndexVector& b) { return std::ranges::equal(a, b); }
    /// Lexicographic; a proper prefix comes first.
    friend std::strong_ordering operator<=>(const IndexVector& a, const IndexVector& b) {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    using Heap = std::unique_ptr<std::int32_t[]>;

    static constexpr std::uint32_t kInlineCapacity = 8;

    Heap copyToHeap() const;
    void makeRoomOnHeap();

    std::uint32_t size_ = 0;
    std::array<std::int32_t, kInlineCapacity> inline_{};
    Heap spilled_;
};

/// The position of the first index equal to `value`, or -1.
int indexOfValue(IndexSpan indices, std::int32_t value);

/// The indices [from, to), padded with zeros beyond the end. Throws `std::invalid_argument` if `from` lies behind
/// either the end or `to`.
IndexVector sliceIndices(IndexSpan source, std::size_t from, std::size_t to);

/// Whether two vectors of equal length agree from `position` to the end.
bool indicesEqualFrom(IndexSpan a, IndexSpan b, std::size_t position);

}  // namespace vestrarules_54_0
