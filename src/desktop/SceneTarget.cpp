/*
 * Owns a multisampled colour and depth buffer and falls back to the window's framebuffer when that
 * cannot be had. A frame calls Begin, draws, then calls Resolve; samples decides in both which
 * path is taken, and once it drops to 0 it stays there.
 */
#include "desktop/SceneTarget.h"

#include "platform/core/Log.h"

namespace Desktop {
namespace {

void NoMultisampling(const char* why) { Engine::Log::Info("No multisampling ({}): the scene is drawn without", why); }

}  // namespace

SceneTarget::SceneTarget(int wanted) : samples(wanted) {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    if (samples > 0 && most < samples) {
        NoMultisampling("the driver offers too few samples");
        samples = 0;
    }
}

SceneTarget::~SceneTarget() { Free(); }

// GL ignores the name 0 when deleting, so this also works before the first Make and twice in a
// row.
void SceneTarget::Free() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteRenderbuffers(1, &color);
    glDeleteRenderbuffers(1, &depth);
    framebuffer = color = depth = 0;
}

// Colour and depth take the same sample count, since a framebuffer with differing counts is
// incomplete.
bool SceneTarget::Make(int w, int h) {
    Free();
    width = w;
    height = h;
    glGenRenderbuffers(1, &color);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, w, h);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH_COMPONENT24, w, h);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth);
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

void SceneTarget::Begin(int w, int h) {
    // Storage is made on the first call and again only when the size changes. A failure frees the
    // half-made buffers and ends multisampling for good, so it is logged once.
    if (samples > 0 && (w != width || h != height || !framebuffer) && !Make(w, h)) {
        NoMultisampling("its framebuffer is incomplete");
        Free();
        samples = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, samples > 0 ? framebuffer : 0);
}

void SceneTarget::Resolve() const {
    if (samples > 0) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        // A multisampled blit may not scale, hence equal rectangles. Depth is not copied.
        glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace Desktop
