// Recycled coroutine frames: size classes of 64 bytes with free lists. Sanitizer builds use the heap
// directly so use-after-free in a sequence is still caught.
#include <cstddef>
#include <new>
#include <utility>

#include "platform/coroutine/Task.h"

namespace Engine::Coroutines {
namespace {

constexpr std::size_t kGranule = 64;
constexpr std::size_t kClasses = 32;  // frames up to 2 KiB are recycled

struct FreeBlock {
    FreeBlock* next;
};

struct FramePool {
    FreeBlock* heads[kClasses] = {};
    std::size_t heapFrames = 0;
    ~FramePool() {
        for (FreeBlock*& head : heads)
            while (head) ::operator delete(std::exchange(head, head->next));
    }
};

FramePool& Pool() {
    static FramePool pool;
    return pool;
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kRecycle = false;
#else
constexpr bool kRecycle = true;
#endif

}  // namespace

void* AllocateFrame(std::size_t size) {
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    FramePool& pool = Pool();
    if (kRecycle && cls < kClasses && pool.heads[cls]) return std::exchange(pool.heads[cls], pool.heads[cls]->next);
    ++pool.heapFrames;
    return ::operator new(kRecycle && cls < kClasses ? cls * kGranule : size);
}

std::size_t HeapFrames() { return Pool().heapFrames; }

void ReleaseFrame(void* frame, std::size_t size) {
    const std::size_t cls = (size + kGranule - 1) / kGranule;
    if (!kRecycle || cls >= kClasses) {
        ::operator delete(frame);
        return;
    }
    auto* block = static_cast<FreeBlock*>(frame);
    block->next = Pool().heads[cls];
    Pool().heads[cls] = block;
}

}  // namespace Engine::Coroutines
