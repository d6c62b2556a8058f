// The multisampled framebuffer the scene is drawn into, resolved into the window's before the
// interface goes over it (so a screenshot reads plain pixels). Without multisampling the scene goes
// straight into the window's framebuffer.
#pragma once

#include "desktop/Gl.h"

namespace Desktop {

class SceneTarget {
public:
    explicit SceneTarget(int samples);
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // 0 when the scene is drawn without multisampling.
    int Samples() const { return samples; }
    // Binds the framebuffer to draw the scene into, sized `width` × `height`.
    void Begin(int width, int height);
    // Copies the scene into the window's framebuffer and binds that.
    void Resolve() const;

private:
    bool Make(int width, int height);
    void Free();

    int samples;
    int width = 0, height = 0;
    GLuint framebuffer = 0, color = 0, depth = 0;
};

}  // namespace Desktop
