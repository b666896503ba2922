/*
 * Implements a growable array whose data_ points either at storage_ inside the object or at a heap
 * block. Constructors begin with the empty inline state, then Append copies elements in or Take
 * moves them over from another list. When the capacity is used up, Grow moves the elements to a
 * larger block, and Release gives a heap block back. Clearing keeps the block, so a list that went
 * to the heap stays there until it is destroyed, moved from or move-assigned.
 */
#pragma once
// The value of a list cell ("3|1|2"): a sequence that keeps its first few
// elements inside itself, so that loading a table makes no heap allocation
// for the short lists tables hold; a longer list moves to the heap as a
// vector does. It reads as a std::vector does (size, [], at, iteration,
// front, back, data, comparison with a vector or a list) and converts to a
// std::vector and to a std::span, so code written for vectors keeps working.
#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

// With a 4-byte int, six elements fit inside and the seventh makes Grow allocate room for twelve.
// Growth invalidates pointers and iterators, as in a vector; unlike in a vector, so does moving a
// list whose elements are still inline.
template <class T>
class CellList {
public:
    // Elements held inside: at least two, else as many as fit in 24 bytes.
    static constexpr std::size_t kInline = std::max<std::size_t>(2, 24 / sizeof(T));

    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    // data_ points into the object itself, so a list must never be copied or relocated byte by
    // byte.
    CellList() noexcept : data_(Inline()) {}
    // Delegating first makes the object complete, so if copying an element throws, the destructor
    // still runs and cleans up what Append had built.
    CellList(std::initializer_list<T> values) : CellList() { Append(values.begin(), values.end()); }
    CellList(const std::vector<T>& values) : CellList() { Append(values.begin(), values.end()); }
    template <std::input_iterator It>
    CellList(It first, It last) : CellList() {
        Append(first, last);
    }
    CellList(const CellList& other) : CellList() { Append(other.begin(), other.end()); }
    CellList(CellList&& other) noexcept(std::is_nothrow_move_constructible_v<T>) : CellList() { Take(other); }
    ~CellList() { Release(); }

    CellList& operator=(const CellList& other) {
        if (this != &other) {
            // Keeps the capacity for reuse. Without the self-assignment test above, this would
            // destroy the elements about to be copied.
            clear();
            Append(other.begin(), other.end());
        }
        return *this;
    }
    CellList& operator=(CellList&& other) noexcept(std::is_nothrow_move_constructible_v<T>) {
        if (this != &other) {
            Release();
            // Release leaves data_ and capacity_ describing the old block. All three fields must
            // return to the inline state before Take, which relies on it.
            data_ = Inline();
            size_ = 0;
            capacity_ = kInline;
            Take(other);
        }
        return *this;
    }
    CellList& operator=(std::initializer_list<T> values) {
        clear();
        Append(values.begin(), values.end());
        return *this;
    }

    // A copy as a vector, for code that keeps or passes one.
    operator std::vector<T>() const { return std::vector<T>(begin(), end()); }
    // The span only borrows the elements and is invalid once the list grows, moves or dies.
    operator std::span<const T>() const noexcept { return {data_, size_}; }

    size_type size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }
    size_type capacity() const noexcept { return capacity_; }
    T* data() noexcept { return data_; }
    const T* data() const noexcept { return data_; }

    iterator begin() noexcept { return data_; }
    iterator end() noexcept { return data_ + size_; }
    const_iterator begin() const noexcept { return data_; }
    const_iterator end() const noexcept { return data_ + size_; }
    const_iterator cbegin() const noexcept { return data_; }
    const_iterator cend() const noexcept { return data_ + size_; }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    // Unchecked, as are front, back and pop_back: the index must be below size(), and the list
    // must not be empty for the other three. Use at() for a checked read.
    T& operator[](size_type i) noexcept { return data_[i]; }
    const T& operator[](size_type i) const noexcept { return data_[i]; }
    T& at(size_type i) {
        if (i >= size_) throw std::out_of_range("CellList::at: index out of range");
        return data_[i];
    }
    const T& at(size_type i) const {
        if (i >= size_) throw std::out_of_range("CellList::at: index out of range");
        return data_[i];
    }
    T& front() noexcept { return data_[0]; }
    const T& front() const noexcept { return data_[0]; }
    T& back() noexcept { return data_[size_ - 1]; }
    const T& back() const noexcept { return data_[size_ - 1]; }

    void reserve(size_type count) {
        if (count > capacity_) Grow(count);
    }
    void clear() noexcept {
        std::destroy(begin(), end());
        size_ = 0;
    }
    template <class... Args>
    T& emplace_back(Args&&... args) {
        if (size_ == capacity_) Grow(capacity_ * 2);
        // The count rises only after construction has succeeded, so a throwing constructor never
        // leaves a half-made element inside the list.
        T* slot = std::construct_at(data_ + size_, std::forward<Args>(args)...);
        ++size_;
        return *slot;
    }
    void push_back(const T& value) { emplace_back(value); }
    void push_back(T&& value) { emplace_back(std::move(value)); }
    void pop_back() noexcept {
        --size_;
        std::destroy_at(data_ + size_);
    }
    void assign(size_type count, const T& value) {
        clear();
        reserve(count);
        while (size_ < count) emplace_back(value);
    }
    template <std::input_iterator It>
    void assign(It first, It last) {
        clear();
        Append(first, last);
    }
    void assign(std::initializer_list<T> values) { assign(values.begin(), values.end()); }
    // Removes from the back, or appends value-initialized elements, which for int means zeros.
    void resize(size_type count) {
        while (size_ > count) pop_back();
        reserve(count);
        while (size_ < count) emplace_back();
    }
    void resize(size_type count, const T& value) {
        while (size_ > count) pop_back();
        reserve(count);
        while (size_ < count) emplace_back(value);
    }

    // Compares contents only; an inline list and a heap list with the same elements are equal.
    friend bool operator==(const CellList& a, const CellList& b) { return std::equal(a.begin(), a.end(), b.begin(), b.end()); }
    friend bool operator==(const CellList& a, const std::vector<T>& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }
    // Orders element by element, and a prefix comes first: {1, 2} is less than {1, 2, 0} and less
    // than {1, 3}.
    friend auto operator<=>(const CellList& a, const CellList& b) {
        return std::lexicographical_compare_three_way(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    T* Inline() noexcept { return std::launder(reinterpret_cast<T*>(storage_)); }
    // Capacity alone tells the two states apart, because Grow never allocates as few as kInline
    // elements.
    bool OnHeap() const noexcept { return capacity_ > kInline; }

    template <class It>
    void Append(It first, It last) {
        // A forward range can be measured without using it up, so it needs at most one allocation.
        // A single-pass range cannot, and grows by doubling instead.
        if constexpr (std::forward_iterator<It>) reserve(size_ + static_cast<size_type>(std::distance(first, last)));
        for (; first != last; ++first) emplace_back(*first);
    }
    // Takes the elements of `other` (this one empty and inline), leaving it empty.
    void Take(CellList& other) {
        // A heap block changes owner by pointer, without touching its elements. The other list
        // must go back to its inline storage, or both destructors would free the block.
        if (other.OnHeap()) {
            data_ = other.data_;
            size_ = other.size_;
            capacity_ = other.capacity_;
            other.data_ = other.Inline();
            other.capacity_ = kInline;
        } else {
            // Inline elements cannot change owner, so they are moved one by one. They fit because
            // this list is inline too, with the same kInline slots.
            std::uninitialized_move(other.begin(), other.end(), data_);
            size_ = other.size_;
            other.clear();
        }
        // After the heap branch the elements belong to this list, so the other's count is dropped
        // without destroying them.
        other.size_ = 0;
    }
    void Grow(size_type count) {
        // The first heap block holds at least twice the inline count: for int, reserve(7)
        // allocates 12 and reserve(40) allocates 40.
        count = std::max(count, kInline * 2);
        std::allocator<T> allocator;
        T* fresh = allocator.allocate(count);
        std::uninitialized_move(begin(), end(), fresh);
        std::destroy(begin(), end());
        // Must come before the fields change, since both the test and the size given back depend
        // on the old capacity.
        if (OnHeap()) allocator.deallocate(data_, capacity_);
        data_ = fresh;
        capacity_ = static_cast<std::uint32_t>(count);
    }
    // Does not reset the fields, so the caller must either be the destructor or restore the inline
    // state afterwards.
    void Release() noexcept {
        clear();
        if (OnHeap()) std::allocator<T>().deallocate(data_, capacity_);
    }

    T* data_;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = kInline;
    // Raw bytes instead of an array of T, so unused slots hold no constructed element.
    alignas(T) std::byte storage_[kInline * sizeof(T)];
};
