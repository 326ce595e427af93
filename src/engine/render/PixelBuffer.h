// Pixel words held by pictures: allocated without being zeroed first (every word is written by the decoder
// before it is read) and, for large pictures, in huge pages where the system offers them, so that a
// decoded sheet costs a handful of page faults instead of thousands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <vector>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace engine {

template <typename T>
struct PixelAllocator {
    using value_type = T;
    static constexpr size_t kHugePage = size_t(2) << 20;

    PixelAllocator() = default;
    template <typename U>
    PixelAllocator(const PixelAllocator<U>&) {}

    T* allocate(size_t n) {
        const size_t bytes = n * sizeof(T);
        if (bytes < 2 * kHugePage) return static_cast<T*>(::operator new(bytes));
        // Aligned to a huge page but not rounded up to whole ones: the end of the buffer, in a huge page of
        // its own, would be resident whole however little of it the picture needs (0.7 MB of the pack's
        // largest sheet). posix_memalign, unlike aligned_alloc, takes a size that is no multiple of it.
        void* p = nullptr;
        if (posix_memalign(&p, kHugePage, bytes) != 0 || !p) throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        madvise(p, bytes, MADV_HUGEPAGE);
#endif
        return static_cast<T*>(p);
    }
    void deallocate(T* p, size_t n) {
        if (n * sizeof(T) < 2 * kHugePage)
            ::operator delete(p);
        else
            std::free(p);
    }
    // Elements are left as they are (not zeroed) when a buffer grows.
    template <typename U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <typename U, typename... Args>
    void construct(U* p, Args&&... args) {
        ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
    }
    bool operator==(const PixelAllocator&) const {
        return true;
    }
};

using PixelBuffer = std::vector<uint32_t, PixelAllocator<uint32_t>>;

}  // namespace engine
