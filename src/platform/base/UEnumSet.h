// A small set of the values of one enumeration.
#pragma once

#include <cstdint>
#include <initializer_list>

/// The ordinals of `TEnum` must lie in 0..63.
template <class TEnum>
class TEnumSet {
public:
    constexpr TEnumSet() = default;
    constexpr TEnumSet(std::initializer_list<TEnum> values) {
        for (const TEnum value : values) Include(value);
    }

    constexpr bool Contains(TEnum value) const { return (FBits & Bit(value)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr void Include(TEnum value) { FBits |= Bit(value); }
    constexpr void Exclude(TEnum value) { FBits &= ~Bit(value); }
    constexpr void Set(TEnum value, bool included) { included ? Include(value) : Exclude(value); }

    constexpr bool operator==(const TEnumSet&) const = default;

private:
    static constexpr std::uint64_t Bit(TEnum value) { return std::uint64_t{1} << static_cast<unsigned>(value); }

    std::uint64_t FBits = 0;
};
