/*
 * Renders depth from the sun into a texture that the lit pass samples with a built-in comparison.
 * Per frame, Fit sets the matrix, BeginDraw readies the framebuffer for the casters, and
 * BindTexture hands the result to the lit shader. Both passes must use the matrix of the same Fit.
 */
#include "desktop/ShadowMap.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/Log.h"

namespace Desktop {

ShadowMap::ShadowMap(int size) : size(size) {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    // Outside the map is lit: the border depth is the farthest.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_BORDER);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_BORDER);
    const float far[4] = {1, 1, 1, 1};
    glTexParameterfv(GL_TEXTURE_2D, GL_TEXTURE_BORDER_COLOR, far);
    // Sampling returns the result of the comparison, 1 where the reference is no farther than the
    // stored depth, as a sampler2DShadow requires.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
    // With no colour attachment, the draw and read buffers are switched off so the framebuffer can
    // count as complete.
    glDrawBuffer(GL_NONE);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        Engine::Log::Warning("No shadow map: its framebuffer is incomplete; the scene is drawn without shadows");
        // framebuffer at 0 is what Valid reports; the texture is kept and freed by the destructor.
        glDeleteFramebuffers(1, &framebuffer);
        framebuffer = 0;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

ShadowMap::~ShadowMap() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
}

// towardsSun may have any length except zero, as it is normalised here.
void ShadowMap::Fit(glm::vec3 towardsSun, glm::vec3 boxMin, glm::vec3 boxMax) {
    const glm::vec3 centre = (boxMin + boxMax) * 0.5f;
    const glm::vec3 sun = glm::normalize(towardsSun);
    // lookAt needs an up vector that is not parallel to the view, so a sun almost overhead takes z
    // instead of y.
    const glm::vec3 up = std::abs(sun.y) > 0.99f ? glm::vec3(0, 0, 1) : glm::vec3(0, 1, 0);
    // The eye stands one box diagonal from the centre, and no corner is more than half a diagonal
    // from it, so the whole box lies ahead. With a diagonal of 10, depths run from 5 to 15 at
    // most.
    const glm::mat4 view = glm::lookAt(centre + sun * glm::length(boxMax - boxMin), centre, up);
    glm::vec3 low(1e9f), high(-1e9f);
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of corner choose max or min per axis: 5 is max x, min y, max z.
        const glm::vec3 p{corner & 1 ? boxMax.x : boxMin.x, corner & 2 ? boxMax.y : boxMin.y, corner & 4 ? boxMax.z : boxMin.z};
        const glm::vec3 v = glm::vec3(view * glm::vec4(p, 1.0f));
        low = glm::min(low, v);
        high = glm::max(high, v);
    }
    // View space looks down -z: the near plane is at -high.z.
    lightViewProjection = glm::ortho(low.x, high.x, low.y, high.y, -high.z, -low.z) * view;
}

void ShadowMap::BeginDraw() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // The viewport stays at the map's size afterwards; the caller sets it back for the scene.
    glViewport(0, 0, size, size);
    glClear(GL_DEPTH_BUFFER_BIT);
}

void ShadowMap::BindTexture(int unit) const {
    glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + unit));
    glBindTexture(GL_TEXTURE_2D, texture);
    glActiveTexture(GL_TEXTURE0);
}

}  // namespace Desktop
