// A list that owns its members and hands out plain pointers to them.
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

/// `for (TVMedia* child : list)`. As with any container of pointers, a constant list still gives changeable members.
template <class T>
class TOwnedList {
    using TStorage = std::vector<std::unique_ptr<T>>;

public:
    class TIterator {
    public:
        using iterator_category = std::bidirectional_iterator_tag;
        using value_type = T*;
        using reference = T*;
        using difference_type = std::ptrdiff_t;

        TIterator() = default;
        explicit TIterator(typename TStorage::const_iterator position) : FPosition(position) {}

        T* operator*() const { return FPosition->get(); }
        TIterator& operator++() { return ++FPosition, *this; }
        TIterator& operator--() { return --FPosition, *this; }
        TIterator operator++(int) { return TIterator(FPosition++); }
        TIterator operator--(int) { return TIterator(FPosition--); }
        bool operator==(const TIterator&) const = default;

    private:
        typename TStorage::const_iterator FPosition;
    };

    TIterator begin() const { return TIterator(FItems.begin()); }
    TIterator end() const { return TIterator(FItems.end()); }
    int Count() const { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }

    /// Null for an index outside the list.
    T* operator[](int index) const { return index >= 0 && index < Count() ? FItems[index].get() : nullptr; }
    T* First() const { return (*this)[0]; }
    T* Last() const { return (*this)[Count() - 1]; }
    /// A copy, for a loop that changes the list.
    std::vector<T*> ToVector() const { return {begin(), end()}; }

    /// -1 for a stranger. The search starts at the end, so emptying the list from there takes linear time.
    int IndexOf(const T* item) const {
        int index = Count() - 1;
        while (index >= 0 && FItems[index].get() != item) --index;
        return index;
    }

    template <class TItem>
    TItem& Insert(int index, std::unique_ptr<TItem> item) {
        TItem& inserted = *item;
        FItems.insert(FItems.begin() + index, std::move(item));
        return inserted;
    }

    template <class TItem>
    TItem& Add(std::unique_ptr<TItem> item) {
        return Insert(Count(), std::move(item));
    }

    /// Takes the member out of the list; null for a stranger.
    std::unique_ptr<T> Extract(const T* item) {
        const int index = IndexOf(item);
        if (index < 0) return nullptr;
        std::unique_ptr<T> extracted = std::move(FItems[index]);
        FItems.erase(FItems.begin() + index);
        return extracted;
    }

    /// Last member first, each after it has left the list.
    void Clear() {
        while (!IsEmpty()) Extract(Last());
    }

    /// Stable, ascending by `key`, which takes a member.
    template <class TKey>
    void SortBy(TKey key) {
        const auto keyOf = [&](const std::unique_ptr<T>& item) { return std::invoke(key, *item); };
        if (!std::ranges::is_sorted(FItems, {}, keyOf)) std::ranges::stable_sort(FItems, {}, keyOf);
    }

private:
    TStorage FItems;
};
