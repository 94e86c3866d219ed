// A picture file that has been read but is not yet on the GPU. The two steps are apart because reading
// is slow and can run on any thread, while the GPU belongs to the app's.
#pragma once

#include <memory>

namespace zumbary {

class GpuTexture;

class Picture {
public:
    virtual ~Picture() = default;

    // Call it once: the pixels move to the texture.
    virtual std::shared_ptr<GpuTexture> upload() = 0;
};

} // namespace zumbary
