#pragma once
// The making of one clip's samples, a stretch at a time, so it can run on a thread of its own or a few
// milliseconds a frame where there are no threads (ClipRender decides which). However the work is
// cut up, the samples come out the same.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace furrow {

class ClipWork {
public:
    virtual ~ClipWork() = default;
    // Does about `samples` samples' worth of the work (at least a little); false once it is all done.
    virtual bool Advance(size_t samples) = 0;
    // The samples, once Advance has answered false; called once.
    virtual std::vector<int16_t> Take() = 0;
};

}  // namespace furrow
