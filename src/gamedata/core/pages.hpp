#pragma once

#include <cstddef>

namespace gamedata::detail {

// Asks the kernel to back a large block that a load is about to fill, and
// that the data set then keeps or reads through, with huge pages where it
// can: a big table's rows and indexes then take hundreds of times fewer
// page faults to fill, and fewer TLB misses to look up. Blocks under a few
// megabytes are left as they are, as is every block on a system without
// the hint. Never fails: the hint is only a hint.
void prefer_huge_pages(const void* block, std::size_t bytes) noexcept;

// Reserves room for `count` elements in `v`, which is still empty, and asks
// for huge pages for all of it.
template <class Vector>
void reserve_with_huge_pages(Vector& v, std::size_t count) {
    v.reserve(count);
    prefer_huge_pages(v.data(), v.capacity() * sizeof(typename Vector::value_type));
}

}  // namespace gamedata::detail
