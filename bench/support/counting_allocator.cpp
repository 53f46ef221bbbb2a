/*
 * Replaces the global operator new and delete with versions built on malloc, aligned_alloc and
 * free that keep process-wide tallies. The new forms pass their block through counted and the
 * delete forms end in release; both touch the tallies only when counting() holds. The totals are
 * never reset, so a caller reads allocation_counts before and after the work and subtracts.
 */
#include "support/counting_allocator.hpp"

#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>

// Counts the allocations of the program while a CountingScope is alive. The
// size of a block is what the allocator reports as usable, so that deleting
// needs no size and the count is the memory really held.
namespace {

// A number rather than a flag, so scopes may nest or overlap between threads; counting ends with
// the last of them.
std::atomic<int> g_scopes{0};
std::atomic<std::uint64_t> g_allocations{0};
// Signed, because a block allocated outside a scope but deleted within one is subtracted without
// ever having been added.
std::atomic<std::int64_t> g_live_bytes{0};
std::atomic<std::uint64_t> g_bytes{0};

bool counting() noexcept {
    return g_scopes.load(std::memory_order_relaxed) != 0;
}

void* counted(void* p) {
    if (p == nullptr || !counting()) return p;
    const std::size_t size = malloc_usable_size(p);
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    g_live_bytes.fetch_add(static_cast<std::int64_t>(size), std::memory_order_relaxed);
    g_bytes.fetch_add(size, std::memory_order_relaxed);
    return p;
}

void* allocate(std::size_t size) {
    // malloc may answer a zero size with null, which the check below would take for exhaustion, so
    // one byte is requested.
    void* p = counted(std::malloc(size == 0 ? 1 : size));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void* allocate_aligned(std::size_t size, std::align_val_t align) {
    const auto a = static_cast<std::size_t>(align);
    // Rounds the size up to a multiple of the alignment for aligned_alloc: 20 bytes at 16 become
    // 35 / 16 * 16 = 32.
    void* p = counted(std::aligned_alloc(a, (size + a - 1) / a * a));
    if (p == nullptr) throw std::bad_alloc();
    return p;
}

void release(void* p) noexcept {
    if (p == nullptr) return;
    // The usable size must be read before free, after which the pointer is no longer valid.
    if (counting())
        g_live_bytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(p)), std::memory_order_relaxed);
    std::free(p);
}

}  // namespace

namespace gamedata::bench {

CountingScope::CountingScope() noexcept {
    g_scopes.fetch_add(1, std::memory_order_relaxed);
}

CountingScope::~CountingScope() {
    g_scopes.fetch_sub(1, std::memory_order_relaxed);
}

AllocationCounts allocation_counts() noexcept {
    return {g_allocations.load(std::memory_order_relaxed), g_live_bytes.load(std::memory_order_relaxed),
            g_bytes.load(std::memory_order_relaxed)};
}

}  // namespace gamedata::bench

void* operator new(std::size_t size) {
    return allocate(size);
}
void* operator new[](std::size_t size) {
    return allocate(size);
}
// Goes around allocate, whose throw would end the program in a noexcept function; null is returned
// instead.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return counted(std::malloc(size == 0 ? 1 : size));
}
void* operator new(std::size_t size, std::align_val_t align) {
    return allocate_aligned(size, align);
}
void* operator new[](std::size_t size, std::align_val_t align) {
    return allocate_aligned(size, align);
}

void operator delete(void* p) noexcept {
    release(p);
}
void operator delete[](void* p) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept {
    release(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
    release(p);
}
void operator delete(void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::align_val_t) noexcept {
    release(p);
}
void operator delete(void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept {
    release(p);
}
